#pragma once
// What tessaly-convert does for a parsed command line. Output goes to out,
// messages to err; the result is the exit status.

#include "CliArguments.h"
#include "ProgramFolder.h"

#include <filesystem>
#include <iosfwd>

namespace tessaly::cli {

struct CliEnvironment {
    std::filesystem::path programFolder; // format.dat and LibAV/ are here
    bool terminal = false; // standard output is a terminal: tables for people
    bool errTerminal = false; // standard error is a terminal: progress bars
    std::size_t terminalColumns = 0; // the width of standard error's terminal, 0 unknown
    // Where the program keeps User.ini when programFolder is not writable.
    settings::UserFolders userFolders;
};

int RunRequest(const CliRequest& request, const CliEnvironment& environment, std::ostream& out, std::ostream& err);

} // namespace tessaly::cli
