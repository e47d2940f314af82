/*
 * Follows files given to the program from its arguments to the rows of the task list. The first
 * two tests take the steps alone: turning arguments into absolute paths, and holding files back
 * until the window is ready. The last one runs the whole program inside the test process and
 * starts the real executable beside it, which finds this copy through a shared runtime folder and
 * hands its files over. As RunProgram blocks until its message loop ends, timers watch the rows
 * from within that loop and end it with SIGTERM.
 */
#include "AppWindows.h"
#include "OpenedFiles.h"
#include "TestProgramFolder.h"
#include "mainwindow/testing/MainWindowAccess.h"
#include "startup/CommandLineFiles.h"
#include "startup/ProgramEntry.h"

#include "MediaFixtures.h"
#include "instance/LocalInstanceGuard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <signal.h>
#include <unistd.h>

#include <utility>

namespace {

using tessaly::settings::ProgramFolder;

TEST(OpenWith, CommandLineArgumentsAreAbsolutePathsAfterTheFirstDoubleDash)
{
    const QDir start(QStringLiteral("/home/u/clips"));
    struct Case {
        QStringList arguments;
        QStringList files;
    };
    // Only the first "--" is dropped; a second one is a file name and becomes /home/u/clips/--. An
    // absolute path stays as it is, and an empty argument gives no file at all.
    const Case cases[] = {
        { {}, {} },
        { { QStringLiteral("a.mp4"), QStringLiteral("/m/b c.mkv") },
            { QStringLiteral("/home/u/clips/a.mp4"), QStringLiteral("/m/b c.mkv") } },
        { { QStringLiteral("--"), QStringLiteral("-x.avi"), QStringLiteral("--") },
            { QStringLiteral("/home/u/clips/-x.avi"), QStringLiteral("/home/u/clips/--") } },
        { { QStringLiteral("-y.avi"), QStringLiteral("") }, { QStringLiteral("/home/u/clips/-y.avi") } },
        { { QStringLiteral("sub/two\nlines \"q\".wav") },
            { QStringLiteral("/home/u/clips/sub/two\nlines \"q\".wav") } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLineFiles(c.arguments, start), c.files) << c.arguments.join(QLatin1Char('|')).toStdString();
}

TEST(OpenWith, FilesWaitUntilTheWindowCanTakeThem)
{
    bool ready = false;
    QList<QStringList> added;
    OpenedFiles opened([&ready] { return ready; }, [&added](const QStringList& paths) { added << paths; });
    opened.Open({ QStringLiteral("/a") });
    opened.Open({ QStringLiteral("/b"), QStringLiteral("/c") });
    // An empty list must neither trigger an add nor leave anything among the waiting files.
    opened.Open({});
    EXPECT_TRUE(added.isEmpty());
    EXPECT_EQ(opened.Waiting(), QStringList({ QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c") }));

    // Nothing tells OpenedFiles that the window has become ready, so it has to find out by itself
    // while events run, here within three seconds.
    ready = true;
    const QDeadlineTimer deadline(3000);
    while (added.isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(added.size(), 1) << "all waiting files go in one add, in their order";
    EXPECT_EQ(added[0], QStringList({ QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c") }));
    // No events are handled between this call and the check, so the add must happen inside Open
    // itself.
    opened.Open({ QStringLiteral("/d") });
    ASSERT_EQ(added.size(), 2) << "a ready window takes files at once";
    EXPECT_TRUE(opened.Waiting().isEmpty());
}

// The real program started with files while this copy runs hands them over
// through the instance socket in a temporary runtime folder, and this copy
// adds them as it added its own command-line files.
TEST(OpenWith, CommandLineAndHandedOverFilesReachTheTaskList)
{
    // Start-up gives up when the engine libraries, SDL or the catalog cannot be loaded, so the
    // temporary folder needs all of them.
    TestProgramFolder folder("open-with");
    folder.LinkEngine();
    folder.LinkSdl();
    folder.CopyCatalog();
    const std::filesystem::path media = folder.path / "media";
    std::filesystem::create_directories(media / "folder");
    const tessaly::testing::FixtureSpec& spec = tessaly::testing::standardFixture("mp4");
    std::string error;
    // The names carry a leading dash, quotes and a line break, which must come through the command
    // line and the handover unchanged.
    for (const std::filesystem::path& file : { media / "first.mp4", media / "-dash \"quoted\" name.mp4",
             media / "line\nbreak.mp4", media / "folder" / "inside.mp4" })
        ASSERT_TRUE(tessaly::testing::writeFixture(spec, file, error)) << error;
    const QString runtime = QString::fromStdString((folder.path / "runtime").string());
    ASSERT_TRUE(QDir().mkpath(runtime));
    // Qt takes a runtime folder only when no one else may enter it.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // The guard's runtime folder is also the second program's XDG_RUNTIME_DIR; with different
    // folders the two would not meet. It also keeps the test apart from a copy the user has
    // running.
    tessaly::platform::LocalInstanceGuard guard(QStringLiteral("Brixel_TessalyPro"), runtime);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    QProcess second;
    second.setProcessEnvironment(environment);
    // The second program gets relative names, which hold only from its own start folder and so
    // must be made absolute before they are handed over.
    second.setWorkingDirectory(QString::fromStdString(media.string()));

    TForm1* form = nullptr;
    // The count is kept out here because the windows are gone once RunProgram has returned.
    int rows = 0;
    bool secondStarted = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // RunProgram creates the main window itself, so it has to be searched for among the
        // application's top-level widgets.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* shown = dynamic_cast<TForm1*>(widget); shown && shown->isVisible())
                form = shown;
        if (!form)
            return;
        rows = form->TaskList1.Model().rowCount();
        // One row means this copy has added its own file. exchange returns the old value, so later
        // polls that still see one row do not start the program again.
        if (rows == 1 && !std::exchange(secondStarted, true))
            // A relative name with a leading dash, and a folder.
            second.start(QStringLiteral(TESSALY_EXECUTABLE),
                { QStringLiteral("--"), QStringLiteral("-dash \"quoted\" name.mp4"), QStringLiteral("line\nbreak.mp4"),
                    QStringLiteral("folder") });
        // An exit code of 0 does not end the wait, since the files handed over may still be on
        // their way into the list.
        const bool secondFailed = secondStarted && second.state() == QProcess::NotRunning && second.exitCode() != 0;
        if (rows == 4 || secondFailed) {
            poll.stop();
            // The signal goes to this very process, where RunProgram's handler closes the main
            // window and ends the loop with 128 + 15 = 143.
            kill(getpid(), SIGTERM);
        }
    });
    poll.start(50);
    // After a minute without four rows the program is ended in the same way, so the exit status
    // still matches and the row count below reports the failure.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, [&poll] {
        poll.stop();
        kill(getpid(), SIGTERM);
    });
    giveUp.start(60000);
    EXPECT_EQ(RunProgram(guard, ProgramFolder(folder.path), { QString::fromStdString((media / "first.mp4").string()) }),
        128 + SIGTERM);
    giveUp.stop();
    // A Quit event left in the application's queue could end the message loop of a test that runs
    // later in this process.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    // The exit code means something only once the process has finished.
    if (second.state() != QProcess::NotRunning)
        second.waitForFinished(10000);
    EXPECT_EQ(second.state(), QProcess::NotRunning);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(rows, 4) << "one file from this copy's command line, two files and a folder's file handed over";
}

} // namespace
