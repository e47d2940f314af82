// The real program started from a copy of the program folder: a copy the
// user cannot write to (owned by root while the test runs as nobody, or
// made read-only for an ordinary user) keeps the settings under the user's
// XDG_CONFIG_HOME and makes the user's output folder; a writable copy keeps
// everything beside the executable and touches nothing of the user's.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// A folder under the system's temporary folder, which every user can reach
// (the build tree may sit under a folder that only its owner may enter).
class ReachableFolder {
public:
    ReachableFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "tessaly-program-folder-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path = pattern;
        ::chmod(path.c_str(), 0755);
    }
    ~ReachableFolder()
    {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(path, error))
            if (entry.is_directory(error) && !entry.is_symlink(error))
                ::chmod(entry.path().c_str(), 0755);
        ::chmod(path.c_str(), 0755);
        fs::remove_all(path, error);
    }
    fs::path path;
};

void ChownTree(const fs::path& root, uid_t user)
{
    ::lchown(root.c_str(), user, user);
    for (const auto& entry : fs::recursive_directory_iterator(root))
        ::lchown(entry.path().c_str(), user, user);
}

struct StartedCopy {
    fs::path program;
    fs::path home;
    fs::path config; // XDG_CONFIG_HOME
};

// Copies what the program needs to start into base/program and makes the
// user's folders; the files the program writes are then looked for.
StartedCopy MakeCopy(const fs::path& base)
{
    const char* built = std::getenv("TESSALY_PROGRAM_DIR");
    const fs::path source = built ? built : "";
    StartedCopy copy { base / "program", base / "home", base / "home" / "conf" };
    fs::create_directories(copy.program / "LibAV");
    fs::copy_file(TESSALY_EXECUTABLE, copy.program / "TessalyPro");
    fs::copy_file(CATALOG_FIXTURE, copy.program / "format.dat");
    fs::copy_file(source / "LibAV" / "libtessaly_engine.so", copy.program / "LibAV" / "libtessaly_engine.so");
    fs::copy_symlink(source / "LibAV" / TESSALY_SDL_LIBRARY_NAME, copy.program / "LibAV" / TESSALY_SDL_LIBRARY_NAME);
    fs::create_directories(copy.config);
    std::ofstream(copy.config / "user-dirs.dirs") << "XDG_VIDEOS_DIR=\"$HOME/Filme\"\n";
    fs::create_directories(base / "runtime");
    ::chmod((base / "runtime").c_str(), 0700);
    return copy;
}

// Starts the program (through asUser, when given), waits for settingsFile to
// appear, then ends it.
void RunUntilSettingsWritten(
    const fs::path& base, const StartedCopy& copy, const QStringList& asUser, const fs::path& settingsFile)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), QString::fromStdString(copy.home.string()));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), QString::fromStdString(copy.config.string()));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), QString::fromStdString((copy.home / "cache").string()));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString((base / "runtime").string()));
    QProcess started;
    started.setProcessEnvironment(environment);
    started.setWorkingDirectory(QString::fromStdString(copy.home.string()));
    const QString executable = QString::fromStdString((copy.program / "TessalyPro").string());
    if (asUser.isEmpty())
        started.start(executable);
    else
        started.start(asUser.front(), asUser.mid(1) << executable);
    ASSERT_TRUE(started.waitForStarted(5000));
    const QDeadlineTimer deadline(30000);
    while (!fs::exists(settingsFile) && !deadline.hasExpired() && started.state() == QProcess::Running)
        QThread::msleep(50);
    const bool written = fs::exists(settingsFile);
    started.terminate();
    if (!started.waitForFinished(10000)) {
        started.kill();
        started.waitForFinished(5000);
    }
    // The settings may be written before the program takes the signal
    // over, so how it ended says nothing here.
    EXPECT_TRUE(written) << settingsFile << "\n" << started.readAllStandardError().toStdString();
}

TEST(ProgramFolderUse, AFolderTheUserCannotWriteToKeepsTheSettingsInTheUsersFolders)
{
    ReachableFolder base;
    ASSERT_FALSE(base.path.empty());
    const StartedCopy copy = MakeCopy(base.path);
    QStringList asUser;
    if (::geteuid() == 0) {
        // Root may write anywhere; the program runs as nobody, who owns only
        // the home and runtime folders.
        ChownTree(copy.home, kNobody);
        ChownTree(base.path / "runtime", kNobody);
        asUser = { QStringLiteral("setpriv"), QStringLiteral("--reuid=%1").arg(kNobody),
            QStringLiteral("--regid=%1").arg(kNobody), QStringLiteral("--clear-groups"), QStringLiteral("--") };
    } else {
        ::chmod(copy.program.c_str(), 0555);
    }
    RunUntilSettingsWritten(base.path, copy, asUser, copy.config / "hd-tessaly-pro" / "Setup.ini");
    EXPECT_TRUE(fs::is_directory(copy.home / "Filme" / "HD Tessaly Pro")) << "the default output folder is made";
    EXPECT_TRUE(fs::is_directory(copy.home / "Pictures" / "HD Tessaly Pro")) << "the default snapshot folder is made";
    for (const char* written : { "Setup.ini", "User.ini", "Output", "Snapshot", "Merge" })
        EXPECT_FALSE(fs::exists(copy.program / written)) << written;
}

TEST(ProgramFolderUse, AWritableFolderKeepsEverythingBesideTheExecutable)
{
    ReachableFolder base;
    ASSERT_FALSE(base.path.empty());
    const StartedCopy copy = MakeCopy(base.path);
    RunUntilSettingsWritten(base.path, copy, {}, copy.program / "Setup.ini");
    for (const fs::path& untouched : { copy.config / "hd-tessaly-pro", copy.home / "Filme", copy.home / "Pictures",
             copy.home / "cache" / "hd-tessaly-pro" })
        EXPECT_FALSE(fs::exists(untouched)) << untouched;
}

} // namespace
