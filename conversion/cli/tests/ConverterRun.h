#pragma once
// The program folder's tessaly-convert run as a user's shell runs it, from
// a folder, with what it printed kept.

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace tessaly::testing {

struct ProgramRun {
    // The exit status, or -1 when a signal ended it.
    int status = 0;
    std::string out;
    std::string err;
};

inline std::string Slurp(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// arguments are as a shell reads them; out.txt and err.txt in folder keep
// what the converter printed.
inline ProgramRun Convert(const std::filesystem::path& folder, const std::string& arguments)
{
    const std::filesystem::path program = std::filesystem::path(std::getenv("TESSALY_PROGRAM_DIR")) / "tessaly-convert";
    const std::string command = "cd '" + folder.string() + "' && '" + program.string() + "' " + arguments + " >'"
        + (folder / "out.txt").string() + "' 2>'" + (folder / "err.txt").string() + "'";
    ProgramRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = Slurp(folder / "out.txt");
    run.err = Slurp(folder / "err.txt");
    return run;
}

// What follows label on the line of a dry run's plan that begins with it
// ("output options: "), or nothing.
inline std::string PlanLine(const std::string& plan, const std::string& label)
{
    std::istringstream lines(plan);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(label, 0) == 0)
            return line.substr(label.size());
    return {};
}

} // namespace tessaly::testing
