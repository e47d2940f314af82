/*
 * Builds the program's windows inside the test process, from small throwaway program folders, and
 * checks how start-up ends. Most cases construct AppWindows directly and then read
 * TerminateRequested, the recorded message boxes and the main window's state. The signal and
 * hand-over cases go through RunProgram with a fake instance guard and check its exit status. One
 * QApplication, the engine loader and the signal mask set in main are shared by all the tests, so
 * each has to leave no windows, connections or posted events behind for the next.
 */
#include "AppWindows.h"
#include "ModalScript.h"
#include "TestProgramFolder.h"
#include "mainwindow/testing/MainWindowAccess.h"
#include "startup/EngineStartup.h"
#include "startup/ProgramEntry.h"
#include "startup/ScreenCentre.h"

#include "instance/FakeInstanceGuard.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>

using tessaly::testing::Inside;

namespace {

using tessaly::settings::ProgramFolder;

QString MessageA()
{
    return QString::fromUtf8(kMessageMissingFiles);
}

// The engine loader is process-wide and never unloads, so the failures have
// to come before the first successful load, in this order.
TEST(Startup, EngineFailuresShowTheirMessageOnceAndEndTheStartUp)
{
    {
        // Each failure has its own block, so its windows, script and folder are destroyed before
        // the next start-up begins. The catalog is present here, which leaves the absent LibAV
        // folder as the reason for the message.
        TestProgramFolder folder("no-libav");
        folder.CopyCatalog();
        ModalScript script;
        AppWindows windows { ProgramFolder(folder.path) };
        EXPECT_TRUE(windows.TerminateRequested());
        ASSERT_EQ(script.shown.size(), 1u);
        EXPECT_EQ(script.shown[0].objectName, QStringLiteral("SkinMessage1"));
        EXPECT_EQ(script.shown[0].icon, QMessageBox::Warning);
        EXPECT_EQ(script.shown[0].text, MessageA());
        // A failed start-up still leaves Form1 to inspect, while the pointers of windows that come
        // later in the order stay null.
        EXPECT_EQ(windows.Form_Convert, nullptr) << "no window after the main one";
        EXPECT_TRUE(windows.Form1->video_name1.text().isEmpty()) << "later steps ran";
    }
    {
        // The engine is linked this time and only SDL is absent, so the box must be a different
        // one, told apart by its object name and by the code 002-1.
        TestProgramFolder folder("no-sdl");
        folder.LinkEngine();
        folder.CopyCatalog();
        ModalScript script;
        AppWindows windows { ProgramFolder(folder.path) };
        EXPECT_TRUE(windows.TerminateRequested());
        ASSERT_EQ(script.shown.size(), 1u);
        EXPECT_NE(script.shown[0].objectName, QStringLiteral("SkinMessage1"));
        EXPECT_EQ(script.shown[0].text, QStringLiteral("Initialization failed, please reinstall! Code=002-1"));
    }
}

// Links both libraries but copies no catalog, so each test decides whether format.dat exists. The
// folder is named after the running test. The windows are locals of the test body and so are
// destroyed before the script and the folder.
class CompleteStartup : public ::testing::Test {
protected:
    CompleteStartup()
        : folder(::testing::UnitTest::GetInstance()->current_test_info()->name())
    {
        folder.LinkEngine();
        folder.LinkSdl();
    }
    TestProgramFolder folder;
    // Lives for the whole test, so boxes from several start-ups in one test add up in shown.
    ModalScript script;
};

TEST_F(CompleteStartup, CreatesEveryWindowAndTheSharedState)
{
    folder.CopyCatalog();
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the windows read them.
    std::ofstream(folder.path / "Setup.ini") << "[setup]\noutputdir=/videos/out\n";
    AppWindows windows { ProgramFolder(folder.path) };
    ASSERT_FALSE(windows.TerminateRequested());
    EXPECT_TRUE(script.shown.empty());

    const TForm1& form = *windows.Form1;
    EXPECT_EQ(form.video_name1.text(), QStringLiteral("/videos/out"));
    EXPECT_EQ(Inside(form).TaskIds.Issued(), 0);
    // Not the number of entries: with five profiles in the catalog the value is 4, the index of
    // the last one.
    EXPECT_EQ(Inside(form).CatalogCount, 4);
    ASSERT_EQ(Inside(form).ProfileCatalog.size(), 5u);
    EXPECT_EQ(Inside(form).ProfileCatalog.front().Name, "MPEG-4 Video");
    EXPECT_TRUE(
        Inside(form).FFVCL.EngineLoaded() && Inside(form).FFPlayer.SdlLoaded() && Inside(form).FAVProbe.EngineLoaded());

    // Found by caption, so a window class may move to its subsystem's folder
    // without this test knowing.
    struct Window {
        const char* caption;
        int width;
        int height;
    };
    // A width of -1 means the size is not checked; the window must still exist and be hidden.
    const Window table[] = {
        { "HD Tessaly Pro", 824, 528 },
        { "Converting", 600, 361 },
        { "Profile settings", 482, 332 },
        { "Effect", 615, 375 },
        { "Merge", 688, 436 },
        { "Save Profile As", 340, 145 },
        { "Clip", 440, 567 },
        { "Preferences", -1, -1 },
        { "Information", 482, 700 },
        { "LOGO", 450, 227 },
        { "About", 375, 240 },
        { "Crop", 615, 365 },
        { "Updating", -1, -1 },
    };
    for (const Window& window : table) {
        const QWidget* found = nullptr;
        for (const QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->windowTitle() == QString::fromUtf8(window.caption))
                found = widget;
        }
        ASSERT_NE(found, nullptr) << window.caption;
        if (window.width > 0) {
            EXPECT_EQ(found->size(), QSize(window.width, window.height)) << window.caption;
        }
        EXPECT_FALSE(found->isVisible()) << window.caption;
    }
    EXPECT_NE(windows.Form_Update, nullptr) << "the last window of the order";
}

TEST_F(CompleteStartup, ActivationRestoresTheShownMainWindowOnly)
{
    folder.CopyCatalog();
    AppWindows windows { ProgramFolder(folder.path) };
    TForm1& form = *windows.Form1;
    form.BringToFront();
    EXPECT_FALSE(form.isVisible()) << "a hidden main window stays hidden";

    form.show();
    form.setWindowState(Qt::WindowMinimized);
    form.BringToFront();
    EXPECT_FALSE(form.isMinimized());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(CompleteStartup, OutputFolderDefaultsToTheProgramFolder)
{
    folder.CopyCatalog();
    AppWindows windows { ProgramFolder(folder.path) };
    EXPECT_EQ(windows.Form1->video_name1.text().toStdString(), (folder.path / "Output").string());
}

TEST_F(CompleteStartup, CatalogFailuresShowTheReinstallWarning)
{
    {
        // No catalog has been copied yet, so format.dat is missing. This first set of windows is
        // gone before the broken file is written and tried.
        AppWindows windows { ProgramFolder(folder.path) };
        EXPECT_TRUE(windows.TerminateRequested());
        ASSERT_EQ(script.shown.size(), 1u);
        EXPECT_EQ(script.shown[0].text, MessageA());
    }
    std::ofstream(folder.path / "format.dat") << "<Product>\n  <Format id=\"1\">\n</Product>\n";
    AppWindows windows { ProgramFolder(folder.path) };
    EXPECT_TRUE(windows.TerminateRequested());
    // Two, because the script still holds the box from the missing catalog.
    ASSERT_EQ(script.shown.size(), 2u);
    EXPECT_TRUE(script.shown[1].text.startsWith(MessageA()));
    EXPECT_TRUE(script.shown[1].text.contains(QStringLiteral("line 2"))) << script.shown[1].text.toStdString();
    EXPECT_TRUE(Inside(*windows.Form1).ProfileCatalog.empty());
}

TEST_F(CompleteStartup, TerminationSignalClosesTheMainWindowAndEndsTheProgram)
{
    folder.CopyCatalog();
    tessaly::platform::FakeInstanceGuard guard(tessaly::platform::InstanceClaim::First);
    // Once the main window shows, as when the session ends.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (dynamic_cast<TForm1*>(widget) && widget->isVisible()) {
                // Stopped before the signal goes out, so that it is sent only once.
                poll.stop();
                kill(getpid(), SIGTERM);
            }
    });
    poll.start(20);
    // As the message loop ends, the windows still exist.
    bool closedFirst = false;
    // The lambda refers to a local of this test, while qApp outlives it, so the connection has to
    // be cut by hand after the run.
    const auto ending = QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&closedFirst] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* form = dynamic_cast<TForm1*>(widget))
                closedFirst = !form->isVisible()
                    && Inside(*form).FFVCL.Tag() == tessaly::engine::TFFEncoder::RunMark::WindowClosed;
    });
    // The shell's convention for a program ended by a signal: 128 + 15 = 143.
    EXPECT_EQ(RunProgram(guard, ProgramFolder(folder.path)), 128 + SIGTERM);
    QObject::disconnect(ending);
    // Closing the last window posted a quit the program never gets to; it
    // must not end the next test's loop.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    EXPECT_TRUE(closedFirst) << "the main window's close, which stops the engine, comes before the end";
}

TEST_F(CompleteStartup, TerminationSignalBeforeTheMessageLoopEndsTheProgram)
{
    folder.CopyCatalog();
    tessaly::platform::FakeInstanceGuard guard(tessaly::platform::InstanceClaim::First);
    // Taken by the first loop that runs: the splash's, or the first show's.
    QTimer::singleShot(0, [] { kill(getpid(), SIGTERM); });
    EXPECT_EQ(RunProgram(guard, ProgramFolder(folder.path)), 128 + SIGTERM);
}

// Being in the Startup suite, this runs before the CompleteStartup tests in googletest's default
// order. The folder does not exist, so a start that went on to load from it could not pass for a
// hand-over.
TEST(Startup, SecondStartHandsOverWithoutCreatingWindows)
{
    tessaly::platform::FakeInstanceGuard guard(tessaly::platform::InstanceClaim::AlreadyRunning);
    const QStringList files { QStringLiteral("/m/a.mp4"), QStringLiteral("/m/b") };
    EXPECT_EQ(RunProgram(guard, ProgramFolder("/nonexistent"), files), 0);
    EXPECT_EQ(guard.activationsSent, 1);
    EXPECT_EQ(guard.filesSent, files);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// Screen and window sizes are halved separately, then subtracted. In the third case 1280 / 2 - 451
// / 2 = 640 - 225 = 415, where halving the difference, 829 / 2, would give 414. The screen's own
// origin, 1920, is added on top. A window larger than the screen gets a negative corner: 200 - 225
// = -25.
TEST(Startup, CentringTruncatesEachHalf)
{
    struct Case {
        QRect screen;
        QSize window;
        QPoint expected;
    };
    const Case cases[] = {
        { QRect(0, 0, 1024, 768), QSize(824, 528), QPoint(100, 120) },
        { QRect(0, 0, 1025, 769), QSize(450, 227), QPoint(287, 271) },
        { QRect(1920, 0, 1280, 1024), QSize(451, 227), QPoint(1920 + 640 - 225, 512 - 113) },
        { QRect(0, 0, 400, 200), QSize(450, 227), QPoint(-25, -13) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CentredTopLeft(c.screen, c.window), c.expected);
}

} // namespace

int main(int argc, char* argv[])
{
    // The stop signals these tests send must reach the program's watcher,
    // not a thread that was started before it and sits idle (Qt's, an
    // earlier test's pool), where a runtime that defers handlers to its own
    // safe points would hold them for ever. Blocked here, they are blocked
    // on every thread to come, and the watcher opens them for itself.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // The offscreen platform cannot fade windows and says so on every step.
    static const QtMessageHandler defaultHandler = qInstallMessageHandler(nullptr);
    // Only a lambda without captures converts to the plain function pointer Qt takes, which is why
    // defaultHandler is static.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains(QStringLiteral("does not support setting window opacity")))
            defaultHandler(type, context, message);
    });
    // Created after the mask is set, since threads inherit the mask of the thread that starts
    // them. It takes Qt's own options out of argv before googletest reads the rest.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
