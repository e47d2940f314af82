#pragma once
// The updater's dealings with the main program's process: waiting for it
// to end, and starting it again in a session of its own.

#include <chrono>
#include <filesystem>
#include <sys/types.h>

namespace tessaly::upgrade {

// True once process id has ended (or is a zombie waiting for its parent);
// false when it still runs after timeout.
bool WaitForEnd(pid_t processId, std::chrono::milliseconds timeout);

// Starts program detached with its folder as working folder; false when it
// could not start.
bool StartProgram(const std::filesystem::path& program);

} // namespace tessaly::upgrade
