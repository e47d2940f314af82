// Installs a program folder with scripts/install.sh and removes it again
// with the real Uninstall program, answered through its scripted mode.

#include "TestFolder.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstdlib>

namespace tessaly::uninstall {
namespace {

namespace fs = std::filesystem;
using test::present;
using test::readFile;

// The path's bytes are read as UTF-8, so names with spaces, such as those of destination and
// dataHome, reach Qt unchanged.
QString qpath(const fs::path& path)
{
    return QString::fromStdString(path.string());
}

// The tests install from program, a private copy of the build, into destination, and send
// everything meant for the user's folders below home and dataHome. What a test writes or removes
// therefore stays inside its own folder.
class InstallAndUninstall : public testing::Test {
protected:
    void SetUp() override
    {
        test::ensureApplication();
        // A copy of the build's program folder with this build's Uninstall
        // in it and an icon, whatever else has been built so far.
        const char* built = std::getenv("TESSALY_PROGRAM_DIR");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // program folder to copy.
        ASSERT_TRUE(built);
        // Other tests may write into the folder meanwhile; a file that comes
        // or goes during the copy does not matter here.
        QProcess::execute("cp", { "-a", QString::fromLocal8Bit(built), qpath(program) });
        // A list left in the build's folder would be copied along. With it gone, the list that the
        // tests read can only come from the install script.
        fs::remove(program / "Uninstall.txt");
        ASSERT_TRUE(present(program / "Uninstall"));
        QImage icon(32, 32, QImage::Format_RGB32);
        icon.fill(Qt::darkCyan);
        ASSERT_TRUE(icon.save(qpath(program / "TessalyPro.png")));
        test::writeFile(home / "Videos" / "clip.mp4", "x");
        // Links out of the program folder, as the build's SDL link is.
        test::writeFile(system / "libSDL2.so", "library");
        fs::create_directories(program / "LibAV");
        fs::create_symlink(system / "libSDL2.so", program / "LibAV" / "libSDL-test.so");
        fs::create_directory_symlink(system, program / "LibAV" / "system-test");
    }

    // Starts from the real environment so that PATH and the like still work, then redirects what
    // the script and the uninstaller would otherwise take from the user's session. The offscreen
    // platform lets the window run without a display.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", qpath(home));
        environment.insert("XDG_DATA_HOME", qpath(dataHome));
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.remove("TESSALY_BUILD_DIR");
        // English, whatever the machine's language, unless a test asks.
        environment.remove("LANGUAGE");
        environment.remove("LC_MESSAGES");
        environment.insert("LC_ALL", "C.UTF-8");
        // Only read by a sanitizer build of Uninstall.
        environment.insert("LSAN_OPTIONS", QStringLiteral("suppressions=") + TESSALY_LEAK_SUPPRESSIONS);
        return environment;
    }

    // Runs the program to its end and gives its standard output.
    QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
    {
        // The arguments go to the program as a list, without a shell, so the spaces in the folder
        // names need no quoting.
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // The checks here are EXPECT because an ASSERT cannot be used in a function that returns a
        // value. Exit code 0 also fits the declined question, since main returns 0 when FormCreate
        // gives false.
        EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // A failed ASSERT here only leaves this helper; the calling test still runs on and reports its
    // own failures as well.
    void install()
    {
        run("bash", { TESSALY_INSTALL_SCRIPT, "--from", qpath(program), qpath(destination) }, environment());
        ASSERT_TRUE(present(destination / "Uninstall"));
        ASSERT_TRUE(present(entry));
    }

    QString uninstall(const QString& answers, const QString& language = {})
    {
        QProcessEnvironment scripted = environment();
        scripted.insert("TESSALY_UNINSTALL_ANSWERS", answers);
        if (!language.isEmpty())
            scripted.insert("LANGUAGE", language);
        // Starts the installed copy, not the one in program, so the running executable lies in the
        // folder being removed. Its name is exactly Uninstall, which makes it ask first.
        return run(qpath(destination / "Uninstall"), {}, scripted);
    }

    // Members are initialised in the order they are declared, so folder has to come before the
    // paths built from it, and dataHome before entry and icon.
    test::TestFolder folder;
    fs::path program = folder / "program";
    fs::path home = folder / "home";
    fs::path system = folder / "system";
    fs::path dataHome = folder / "data home";
    fs::path entry = dataHome / "applications" / "HDTessalyPro.desktop";
    fs::path icon = dataHome / "icons" / "HDTessalyPro.png";
    fs::path destination = folder / "Programs" / "HD Tessaly Pro";
};

// The full round trip: the installer's desktop entry and list are checked first, then everything
// it made must go while the link targets, the user's files and the source folder stay.
TEST_F(InstallAndUninstall, InstalledCopyIsRegisteredAndRemovedCompletely)
{
    install();
    const std::string desktopEntry = readFile(entry);
    EXPECT_NE(desktopEntry.find("Name=HD Tessaly Pro\n"), std::string::npos);
    EXPECT_NE(desktopEntry.find("Exec=\"" + (destination / "TessalyPro").string() + "\" %F\n"), std::string::npos);
    EXPECT_NE(desktopEntry.find("\nMimeType=video/"), std::string::npos);
    EXPECT_NE(desktopEntry.find("Icon=" + icon.string() + "\n"), std::string::npos);
    EXPECT_TRUE(present(icon));
    const std::string list = readFile(destination / "Uninstall.txt");
    // Searching backwards from position 0 can only match at the very start, so this demands that
    // the marker is the first line.
    EXPECT_EQ(list.rfind("Tessaly Uninstall\n", 0), 0u);
    EXPECT_NE(list.find("\n<SDIR>" + destination.string() + "\n"), std::string::npos);
    EXPECT_NE(list.find("/LibAV/system-test\n"), std::string::npos);
    // The link to a folder must be listed as a single entry. A slash after its name would mean
    // that the installer had followed the link and listed files outside the program folder.
    EXPECT_EQ(list.find("/LibAV/system-test/"), std::string::npos);

    const QString output = uninstall("yes");

    EXPECT_TRUE(output.contains("question: Tip: Are you sure you want to completely remove HD Tessaly Pro"));
    EXPECT_TRUE(output.contains("message: Tip: HD Tessaly Pro was successfully removed from your computer."));
    EXPECT_TRUE(output.contains("open: http"));
    EXPECT_FALSE(present(destination));
    // Programs is not part of the installation, but it is empty once destination is gone, and the
    // <SDIR> entry climbs through empty parents. The test folder above it still holds program,
    // home and system, so the climb ends there.
    EXPECT_FALSE(present(folder / "Programs"));
    EXPECT_FALSE(present(entry));
    EXPECT_FALSE(present(icon));
    EXPECT_TRUE(present(home / "Videos" / "clip.mp4"));
    EXPECT_EQ(readFile(system / "libSDL2.so"), "library");
    EXPECT_TRUE(present(program / "Uninstall"));
}

TEST_F(InstallAndUninstall, InstalledCopyStartsWithEmptyDefaultFoldersAndRemovalKeepsConvertedFiles)
{
    // These stand for traces of earlier use in the source folder. Neither the converted file nor
    // the settings may reach the new installation.
    test::writeFile(program / "Output" / "converted.avi", "old");
    test::writeFile(program / "Setup.ini", "[Setup]\nOutputDir=/elsewhere\n");
    install();
    for (const char* name : { "Output", "Snapshot", "Merge" }) {
        EXPECT_TRUE(fs::is_directory(destination / name)) << name;
        EXPECT_TRUE(fs::is_empty(destination / name)) << name;
    }
    EXPECT_FALSE(present(destination / "Setup.ini"));

    // None of these three files existed when the list was written. The one in Output must keep its
    // folder alive, while the one in Merge and the settings file must go with the installation.
    test::writeFile(destination / "Output" / "mine.avi", "kept");
    test::writeFile(destination / "Merge" / "part~2_1_(new).avi", "part");
    test::writeFile(destination / "Setup.ini", "[Setup]\n");
    uninstall("yes");

    EXPECT_EQ(readFile(destination / "Output" / "mine.avi"), "kept");
    for (const char* name : { "Snapshot", "Merge", "Setup.ini", "TessalyPro.png" })
        EXPECT_FALSE(present(destination / name)) << name;
}

TEST_F(InstallAndUninstall, AnsweringNoLeavesTheInstallationInPlace)
{
    install();

    const QString output = uninstall("no");

    EXPECT_TRUE(output.contains("-> no"));
    // The final box would print a message line, so its absence shows that the run ended at the
    // question.
    EXPECT_FALSE(output.contains("message:"));
    EXPECT_TRUE(present(destination / "Uninstall"));
    EXPECT_TRUE(present(destination / "Uninstall.txt"));
    EXPECT_TRUE(present(entry));
}

// The uninstaller speaks as the program of its folder does: the language
// the Preferences chose in Setup.ini, else the system's.
TEST_F(InstallAndUninstall, TheUninstallerAsksInTheProgramsLanguage)
{
    install();
    // Builds the line expected in the output from the installed translation file itself, so the
    // test holds no translated wording of its own.
    const auto question = [this](const char* code) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(qpath(destination / "translations" / ("tessaly_" + std::string(code) + ".qm"))));
        const char* context = "tessaly::uninstall::TUninstallForm";
        const QString tip = translator.translate(context, "Tip");
        const QString text = translator.translate(
            context, "Are you sure you want to completely remove HD Tessaly Pro and all of it's components?");
        // A missing translation comes back empty and would make a meaningless expectation. The
        // comparison with "Tip" also catches a catalogue that merely repeats the English.
        EXPECT_FALSE(tip.isEmpty() || text.isEmpty() || tip == "Tip") << code;
        return "question: " + tip + ": " + text + " -> no";
    };

    EXPECT_TRUE(uninstall("no", "de").contains(question("de"))) << "the system's language";
    // Answering no left the installation in place, so the same copy can be asked again. LANGUAGE
    // still says de, so a French question proves that Setup.ini comes first.
    test::writeFile(destination / "Setup.ini", "[Setup]\nLanguage=fr\n");
    EXPECT_TRUE(uninstall("no", "de").contains(question("fr"))) << "the Preferences' choice";
    EXPECT_TRUE(present(destination / "Uninstall"));
}

TEST_F(InstallAndUninstall, InstallRefusesAFolderThatIsNotEmpty)
{
    test::writeFile(destination / "mine.txt", "x");
    // The helper run() expects exit code 0, so the process is started by hand here, where the
    // script has to fail.
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start("bash", { TESSALY_INSTALL_SCRIPT, "--from", qpath(program), qpath(destination) });
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_FALSE(present(destination / "Uninstall"));
    EXPECT_FALSE(present(entry));
}

} // namespace
} // namespace tessaly::uninstall
