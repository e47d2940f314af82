/*
 * Polls a process until it is gone, and spawns a program that runs independently of its starter.
 * WaitForEnd asks Ended about every 50 ms and does so once before looking at the clock, so an
 * ended process counts even with a timeout of zero. StartProgram reports only whether the spawn
 * worked, not how the program fares afterwards.
 */
#include "ProgramRestart.h"

#include <cerrno>
#include <csignal>
#include <fstream>
#include <spawn.h>
#include <string>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace tessaly::upgrade {

namespace {

bool Ended(pid_t processId)
{
    if (::kill(processId, 0) != 0 && errno == ESRCH)
        return true;
    // A zombie has ended; only its parent has not collected it yet. The
    // state is the field after the name in parentheses.
    std::ifstream stat("/proc/" + std::to_string(processId) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The last parenthesis is searched for because the name may contain some itself: in "12 (a) b)
    // Z 1" the state stands two characters after the second one. Without a readable stat file the
    // answer is false.
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
}

} // namespace

bool WaitForEnd(pid_t processId, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!Ended(processId)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool StartProgram(const std::filesystem::path& program)
{
    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Changes the folder in the child only; the caller keeps its own.
    posix_spawn_file_actions_addchdir_np(&actions, program.parent_path().c_str());
    const std::string path = program.string();
    char* const arguments[] = { const_cast<char*>(path.c_str()), nullptr };
    pid_t started = 0;
    const int error = posix_spawn(&started, path.c_str(), &actions, &attributes, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error == 0;
}

} // namespace tessaly::upgrade
