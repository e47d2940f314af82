// tessaly-convert: converts files with a profile of the catalog, without
// windows, through the same option builder and engine as the program.

#include "ConvertCommand.h"
#include "IniFile.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

// Turns the arguments into a request, collects what the process knows about its folder, the user's
// folders and its two output streams, and hands both to RunRequest, whose result is the exit
// status. Arguments that do not parse end it with status 2.
int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = tessaly::cli::ParseArguments(arguments);
    if (!parsed.request) {
        std::cerr << "tessaly-convert: " << parsed.error << "\nTry \"tessaly-convert --help\" for the options.\n";
        return 2;
    }
    tessaly::settings::SetUnusableFileReporter(
        [](const std::string& message) { std::cerr << "tessaly-convert: " << message << '\n'; });
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    tessaly::cli::CliEnvironment environment;
    // When the link to the running executable cannot be read, the current folder stands in.
    environment.programFolder = error ? std::filesystem::current_path() : self.parent_path();
    environment.userFolders = tessaly::settings::UserFoldersFromEnvironment(std::getenv);
    environment.terminal = isatty(STDOUT_FILENO) == 1;
    environment.errTerminal = isatty(STDERR_FILENO) == 1;
    // Measured on standard error, so redirecting standard output does not lose the width.
    if (winsize size {}; environment.errTerminal && ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0)
        environment.terminalColumns = size.ws_col;
    return tessaly::cli::RunRequest(*parsed.request, environment, std::cout, std::cerr);
}
