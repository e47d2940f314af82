/*
 * Writes the list the updater works from, resets the update counter and starts the updater, in
 * that order. The start comes last because the new process needs the list and this process then
 * has to end.
 */
#include "UpdateHandOver.h"

#include "SetupKeys.h"

#include <fstream>

namespace tessaly::update {

namespace fs = std::filesystem;

namespace {

// Written under a temporary name, renamed when complete.
bool WriteWhole(const fs::path& file, const std::string& text)
{
    fs::path part = file;
    part += ".part";
    {
        // Binary mode keeps the CR LF pairs as given; the inner block closes the stream before the
        // rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            return false;
    }
    std::error_code error;
    fs::rename(part, file, error);
    if (error)
        fs::remove(part, error);
    return !error;
}

} // namespace

std::string UpdateListText(const std::string& executableName, const std::vector<fs::path>& stagedFiles)
{
    std::string text = executableName + "\r\n";
    for (const fs::path& file : stagedFiles)
        text += file.string() + "\r\n";
    return text;
}

bool HandOverToUpdater(const HandOverPlan& plan, const settings::IniFile& setupIni, platform::ProgramLauncher& launcher)
{
    const fs::path list = plan.stagingFolder / "Update.dat";
    if (!WriteWhole(list, UpdateListText(plan.executableName, plan.stagedFiles)))
        return false;
    namespace setup = settings::setup;
    // Written before the start, so the counter stays reset even when the updater cannot be
    // launched.
    setupIni.WriteInteger(setup::kSetup, setup::kDateCount, 0);
    setupIni.WriteString(setup::kSetup, setup::kDate, plan.today);
    return launcher.StartDetached(QString::fromStdString(plan.updaterProgram.string()),
        { QString::fromStdString(list.string()), QString::number(plan.processId) });
}

} // namespace tessaly::update
