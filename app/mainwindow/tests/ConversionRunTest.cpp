// Batches from the main window to the finished files, through the real
// converter: what runs at once, what is skipped, failures, stopping, refused
// starts and what happens after the batch. Power and sound are fakes.

#include "BatchDriver.h"
#include "ShellFixture.h"

#include "BatchProgress.h"
#include "CompletionAction.h"
#include "FolderLimits.h"
#include "IniFile.h"
#include "MainMenu.h"
#include "MediaFixtures.h"
#include "SavedTaskList.h"
#include "TForm_Convert.h"
#include "language/UiLanguage.h"
#include "mainwindow/WindowPlace.h"
#include "notify/FakeDesktopNotifier.h"
#include "power/FakePowerManager.h"
#include "sound/FakeSoundPlayer.h"
#include "tessaly/common/SafeFileWrite.h"

#include <QDragEnterEvent>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTest>
#include <QUrl>

#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>

namespace {

namespace fs = std::filesystem;
using RunMark = tessaly::engine::TFFEncoder::RunMark;
using tessaly::platform::PowerAction;

// Runs batches on the started program with fakes in place of power, sound and notifications, and
// reads what was asked of them from powerRequests, played and notices. A test adds sources, wraps
// the frame hook if it needs the order of frames or a slower batch, and creates a BatchDriver
// before it calls LumoButton_RUNClick. That call returns only after the progress window has
// closed, so the driver's timer has to be ticking already.
class ConversionRun : public StartedProgram {
protected:
    ConversionRun()
    {
        // A link and not a copy: the test of refused starts takes the data away with fs::remove,
        // which deletes the link and leaves the built program's folder as it is.
        fs::create_directory_symlink(TestProgramFolder::BuiltProgramFolder() / "data", folder.path / "data");
        output = folder.path / "out";
        fs::create_directory(output);
        auto power = std::make_unique<tessaly::platform::FakePowerManager>();
        // Taken before the move, because the form owns the fake from then on. The pointer is good
        // as long as the form keeps that fake; the same goes for played and notices.
        powerRequests = &power->requests;
        Form1().UsePowerManager(std::move(power));
        auto sound = std::make_unique<tessaly::platform::FakeSoundPlayer>();
        played = &sound->played;
        Form1().UseSoundPlayer(std::move(sound));
        auto notifier = std::make_unique<tessaly::platform::FakeDesktopNotifier>();
        notices = notifier.get();
        Form1().UseNotifier(std::move(notifier));
        // Answers in place of a message box, so these texts end up in warnings and not among the
        // driver's boxes.
        Parts().SkinMessage1.SetResponder([this](const QString& text, MessageKind, MessageButtons) {
            warnings << text;
            return MessageAnswer::Ok;
        });
        Form1().video_name1.setText(QString::fromStdString(output.string()));
        Form1().show();
        UseProfile("AVI Video (XviD)");
    }

    // Needs the exact name. The loop runs through the whole catalog, so the last of several equal
    // names would win, and an unknown name leaves the current profile as it was.
    void UseProfile(const std::string& name)
    {
        const auto& catalog = Parts().ProfileCatalog;
        for (std::size_t i = 0; i < catalog.size(); ++i)
            if (catalog[i].Name == name)
                Parts().Chooser.CurrentProfile = static_cast<int>(i);
    }

    // Sources of the given length, added to the list; the effects make every
    // frame pass the frame hook.
    void AddSources(int count, double seconds = 1.0, int first = 0)
    {
        tessaly::testing::FixtureSpec spec { "clip", "avi", ".avi", "mpeg4", 160, 120, 25,
            { { "libmp3lame", 2, 44100, 440 } }, seconds, "" };
        QStringList files;
        // The number in the file name is also the row, provided first equals the number of rows
        // already in the list: AddSources(2, 0.5, 2) after two sources puts source2.avi and
        // source3.avi in rows 2 and 3. OutputOf counts on this.
        for (int i = first; i < first + count; ++i) {
            const fs::path file = folder.path / ("source" + std::to_string(i) + ".avi");
            std::string error;
            ASSERT_TRUE(tessaly::testing::writeFixture(spec, file, error)) << error;
            files << QString::fromStdString(file.string());
        }
        // A failed ASSERT in a helper returns from the helper only; the test itself goes on.
        ASSERT_EQ(Parts().Adder.AddFiles(files), count);
        // Begins at first, so rows of earlier calls keep the settings and states they have by now.
        for (int row = first; row < Model().TopLevelCount(); ++row) {
            TTree& task = Record(row);
            task.EffectOn = true;
            task.EffectWholeFrame = true;
            task.Brightness = 30;
        }
    }

    // Gives the name of a row's first output. A later batch writes beside a file that exists
    // already, so the second output of a row has another name, which has to be read from the
    // driver's list.
    fs::path OutputOf(int row) const { return output / ("source" + std::to_string(row) + "_(new).avi"); }
    std::vector<TaskState> States()
    {
        std::vector<TaskState> states;
        for (int row = 0; row < Model().TopLevelCount(); ++row)
            states.push_back(Record(row).State);
        return states;
    }

    tessaly::tasklist::TaskListModel& Model() { return Form1().TaskList1.Model(); }
    // Goes from the row number to the model's own handle and from there to the record. The result
    // is a reference, so a test that assigns to it changes the task in the list.
    TTree& Record(int row) { return Model().Record(Model().TopLevel(row)); }
    TForm_Convert& Progress() { return *windows->Form_Convert; }

    // Records the engine task of every hooked frame; slowMs holds each one
    // back to make the batch last.
    void WatchFrames(int slowMs = 0)
    {
        // Takes the place of the hook that was set before, which is why the batch's own hook is
        // called at the end. Setting it again changes the delay but does not clear the frames
        // recorded so far.
        Parts().FFVCL.OnVideoOutputHook = [this, slowMs](tessaly::engine::THookInfo& info) {
            {
                // The lock covers the append and not the sleep below, so tasks that convert at the
                // same time wait side by side instead of queueing for each other's delay.
                std::lock_guard lock(framesMutex);
                frames.push_back(info.EngineTask);
            }
            if (slowMs > 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(slowMs));
            // Batch is looked up when a frame arrives, not when the hook is set, so the hook can
            // be installed before the batch is started.
            Parts().Batch->FFVCLVideoOutputHook(info);
        };
    }

    // Returns a copy made under the lock. It holds the frames of every batch since the fixture was
    // made, in the order in which the hook saw them.
    std::vector<int> Frames()
    {
        std::lock_guard lock(framesMutex);
        return frames;
    }

    // Index of the last frame of task in the hook's order.
    static std::ptrdiff_t LastFrameOf(const std::vector<int>& order, int task)
    {
        // Searches from the back and turns the reverse position into an index from the front. For
        // { 0, 1, 0, 2 } and task 0 the match is one step from the back, which gives 4 - 1 - 1 =
        // 2. A task without frames gives -1.
        const auto found = std::find(order.rbegin(), order.rend(), task);
        return found == order.rend() ? -1 : order.rend() - found - 1;
    }
    static std::ptrdiff_t FirstFrameOf(const std::vector<int>& order, int task)
    {
        // The same kind of index as in LastFrameOf, again with -1 for a task without frames, so
        // the two results can be compared directly.
        const auto found = std::find(order.begin(), order.end(), task);
        return found == order.end() ? -1 : found - order.begin();
    }

    static std::vector<QString> Named(const std::vector<Shown>& boxes, const QString& name)
    {
        // Texts of the boxes with this object name, in the order they opened. The object name does
        // not depend on the language, so the German test finds its failure box by the same name.
        std::vector<QString> texts;
        for (const Shown& box : boxes)
            if (box.name == name)
                texts.push_back(box.text);
        return texts;
    }

    fs::path output;
    std::vector<PowerAction>* powerRequests = nullptr;
    std::vector<std::string>* played = nullptr;
    tessaly::platform::FakeDesktopNotifier* notices = nullptr;
    QStringList warnings;
    // Guards frames, which the hook fills while the batch runs.
    std::mutex framesMutex;
    std::vector<int> frames;
};

TEST_F(ConversionRun, CheckedTasksRunAtOnceWithAutoAndSkippedRowsStayAsTheyWere)
{
    // Rows 0 to 2 are left ready, row 3 gets a profile name that fits nothing and row 4 is marked
    // as done, so three of the five are to become engine tasks.
    AddSources(5);
    Record(3).ProfileName = "---";
    Record(4).State = TaskState::Done;
    Preferences().Sound_complete.setChecked(true);
    // Slow enough that a task cannot end before the others have started.
    WatchFrames(10);
    BatchDriver driver(Progress());
    Form1().LumoButton_RUNClick();

    // All three were converting before the first one ended.
    const std::vector<int> order = Frames();
    // Reads the overlap from the order of frames: a task whose first frame comes before the last
    // one of task 0 had begun while task 0 still ran. In { 0, 1, 2, 0, 1 } task 1 begins at index
    // 1 and task 0 ends at index 3, so the check holds.
    for (int task : { 1, 2 })
        EXPECT_LT(FirstFrameOf(order, task), LastFrameOf(order, 0)) << "task " << task;
    // Engine tasks are numbered from 0 over the rows that start, so a highest number of 2 means
    // that rows 3 and 4 gave the encoder nothing.
    EXPECT_EQ(*std::max_element(order.begin(), order.end()), 2);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Record(row).State, TaskState::Done) << row;
        EXPECT_TRUE(fs::exists(OutputOf(row))) << row;
    }
    EXPECT_EQ(Record(3).State, TaskState::Ready);
    EXPECT_EQ(Record(4).State, TaskState::Done);
    EXPECT_FALSE(fs::exists(OutputOf(3)));
    EXPECT_FALSE(fs::exists(OutputOf(4)));
    // The sound is played for each finished task and not once for the batch.
    EXPECT_EQ(played->size(), 3u);
    EXPECT_TRUE(notices->shown.empty()) << "a batch the user watched needs no notification";
    // "No Action" still asks, once.
    EXPECT_EQ(Named(driver.boxes, "Tip").size(), 1u);
    EXPECT_TRUE(powerRequests->empty());

    EXPECT_FALSE(Progress().isVisible());
    EXPECT_TRUE(Form1().isVisible());
    EXPECT_TRUE(Form1().isEnabled());
    EXPECT_TRUE(Form1().LumoButton_RUN.isEnabled());
    EXPECT_EQ(Parts().FFVCL.Tag(), RunMark::Idle);

    // "Open" selects the last output while it exists, else opens the folder.
    const QString last = Parts().LastOutputFile;
    ASSERT_FALSE(last.isEmpty());
    Form1().Button_open.click();
    EXPECT_EQ(shell->shown, QStringList { last });
    fs::remove(last.toStdString());
    Form1().Button_open.click();
    EXPECT_EQ(shell->opened, QStringList { Form1().video_name1.text() });
}

TEST_F(ConversionRun, BatchOfOneRunsInOrderAndTheShutdownBoxShutsDown)
{
    AddSources(3, 0.5);
    // Index 1 lets one task run at a time, which the check for sorted frames below depends on.
    Preferences().ComboBox4.setCurrentIndex(1);
    WatchFrames();
    BatchDriver driver(Progress());
    bool boxHadFocus = false;
    driver.whileShowing = [&] {
        // Looked at on every tick and never reset to false, so a single moment of focus on the box
        // is enough to fail the test.
        boxHadFocus = boxHadFocus || Progress().focusWidget() == Progress().Shut_Down1;
        // Clicked only while it is clear: a click on each tick would switch the shutdown on and
        // off in turn.
        if (!Progress().Shut_Down1->isChecked())
            Progress().Shut_Down1->click();
        Progress().Button_SP->setFocus();
    };
    Form1().LumoButton_RUNClick();

    EXPECT_FALSE(boxHadFocus) << "the shutdown box never holds the focus while the batch runs";
    // The countdown came first and ran out.
    const auto countdowns = Named(driver.boxes, "PowerCountdown");
    EXPECT_EQ(countdowns, std::vector<QString> { QStringLiteral("The computer will shut down in 30 s.") });
    const std::vector<int> order = Frames();
    ASSERT_FALSE(order.empty());
    // With one task at a time the numbers never fall, as in { 0, 0, 1, 2, 2 }. The last number
    // being 2 shows that the batch got as far as its third task.
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_EQ(order.back(), 2);
    // The box in the progress window, the preference and the menu item stand for one choice. Index
    // 5 is the shutdown, and index 0 further down is "No Action".
    EXPECT_EQ(Preferences().AfterDoneIndex(), 5);
    EXPECT_TRUE(Form1().Menu.ShutDown1->isChecked());
    EXPECT_EQ(*powerRequests, std::vector<PowerAction> { PowerAction::PowerOff });

    // "No Action" from the menu clears the box again.
    Form1().Menu.NoActions1->trigger();
    EXPECT_FALSE(Progress().Shut_Down1->isChecked());
    EXPECT_EQ(Preferences().AfterDoneIndex(), 0);
}

TEST_F(ConversionRun, AFailedTaskIsToldWithItsReasonReadsFailedAndIsRetried)
{
    AddSources(3, 0.5);
    Preferences().Sound_complete.setChecked(true);
    const fs::path damaged = folder.path / "source1.avi";
    // Kept aside before the next statement cuts source1.avi to nothing; the retry at the end of
    // the test needs the good file back.
    fs::copy_file(damaged, folder.path / "kept.avi");
    // The stream is a temporary that is destroyed at the end of the statement, so the text is
    // written and the file closed before the batch opens it.
    std::ofstream(damaged, std::ios::trunc) << "no longer a video";
    BatchDriver driver(Progress());
    Form1().LumoButton_RUNClick();

    const auto failures = Named(driver.boxes, "ConversionFailed");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(
        failures.front().startsWith(QStringLiteral("Conversion failed!\n\nBecause the Encoder(video and "
                                                   "audio)\uFF0CFrame Rate or other parameters does not match!")));
    // The row keeps the bare reason, and the box puts the file's name in front of the same words.
    const QString reason = QString::fromStdString(Record(1).FailureReason);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_TRUE(failures.front().endsWith(QStringLiteral("\n\nsource1.avi: ") + reason))
        << failures.front().toStdString();
    EXPECT_EQ(driver.boxes.front().caption, Form1().windowTitle());
    EXPECT_EQ(States(), std::vector<TaskState>({ TaskState::Done, TaskState::Failed, TaskState::Done }));
    const auto& model = Model();
    // The state column answers twice for the same row, with the word for the state as its text and
    // with the reason as its tip.
    EXPECT_EQ(model.data(model.index(1, tessaly::tasklist::TaskListModel::States), Qt::DisplayRole).toString(),
        QStringLiteral("Failed"));
    EXPECT_EQ(model.data(model.index(1, tessaly::tasklist::TaskListModel::States), Qt::ToolTipRole).toString(), reason);
    // All three rows were started, so entry 1 of the batch's table is row 1.
    EXPECT_EQ(tessaly::run::PercentText(Parts().Batch->Progress().Table().at(1)), "Failed");
    // One sound for each task that succeeded and none for the failed one.
    EXPECT_EQ(played->size(), 2u);
    // The question comes after the failure box and counts it.
    const auto tip
        = std::find_if(driver.boxes.begin(), driver.boxes.end(), [](const Shown& b) { return b.name == "Tip"; });
    ASSERT_NE(tip, driver.boxes.end());
    // The driver stores the boxes in the order they open, so an index above 0 means that another
    // box came before the question.
    EXPECT_GT(tip - driver.boxes.begin(), 0);
    EXPECT_TRUE(tip->text.startsWith(QStringLiteral("2 of 3 tasks finished, 1 failed.\n"))) << tip->text.toStdString();

    // Convert takes the failed row again, and only it.
    fs::remove(damaged);
    // copy_file without options refuses a target that exists, which is why the damaged file is
    // removed first.
    fs::copy_file(folder.path / "kept.avi", damaged);
    driver.boxes.clear();
    Form1().LumoButton_RUNClick();
    EXPECT_EQ(States(), std::vector<TaskState>({ TaskState::Done, TaskState::Done, TaskState::Done }));
    // The driver adds an entry to listed at each showing, so the last one belongs to the retry and
    // holds the one failed row.
    EXPECT_EQ(driver.listed.back().size(), 1u);
    // Nothing failed this time, so the question comes without the line that counts the tasks. The
    // constant has carriage returns where the box shows line feeds.
    EXPECT_EQ(Named(driver.boxes, "Tip"),
        std::vector<QString> { QString::fromUtf8(tessaly::run::kOpenFolderQuestion).replace('\r', '\n') });
}

// In German the failure box and the row's tip say why in German around the
// file's name, and the libraries' own words stay as they are.
TEST_F(ConversionRun, InGermanAFailedTaskIsToldInGerman)
{
    // The fixture has its windows up before this point, so the German texts checked here are those
    // looked up when a task fails.
    tessaly::platform::InstalledLanguage german;
    ASSERT_TRUE(german.Install(TestProgramFolder::BuiltProgramFolder(), "de"));
    struct Case {
        const char* what;
        const char* bytes;
        const char* reason;
    };
    const Case cases[] = {
        // A play list under a film's name: what it lists is never opened.
        { "play list", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\npart.mp4\n",
            "ist eine Liste anderer Quellen (hls) und wird nicht geöffnet" },
        { "text", "no longer a video", "Invalid data found when processing input" },
    };
    AddSources(1, 0.5);
    // Both cases use row 0 again: the first leaves it failed, and a failed row is taken by the
    // next start without being reset.
    for (const Case& c : cases) {
        std::ofstream(folder.path / "source0.avi", std::ios::trunc) << c.bytes;
        // New for each case, so its boxes hold the failure of this batch alone and the timer of
        // the previous driver has stopped.
        BatchDriver driver(Progress());
        Form1().LumoButton_RUNClick();
        const auto failures = Named(driver.boxes, "ConversionFailed");
        ASSERT_EQ(failures.size(), 1u) << c.what;
        EXPECT_TRUE(failures.front().startsWith(QStringLiteral("Konvertierung fehlgeschlagen!\n\n")))
            << failures.front().toStdString();
        EXPECT_TRUE(failures.front().endsWith(QStringLiteral("\n\nsource0.avi: ") + QString::fromUtf8(c.reason)))
            << failures.front().toStdString();
        EXPECT_EQ(Record(0).FailureReason, c.reason) << c.what;
        EXPECT_EQ(States(), std::vector<TaskState> { TaskState::Failed }) << c.what;
        // The driver compares the button with the installed language's word for "Finish". If the
        // two differed, it would not press the button, and would close the window after 60 s with
        // gaveUp set.
        EXPECT_FALSE(driver.gaveUp) << c.what;
    }
}

// A batch that cannot write never starts; a source gone since it was added
// is found before the batch and left out, told with its reason.
TEST_F(ConversionRun, UnwritableFoldersAndGoneSourcesAreFoundBeforeTheBatch)
{
    AddSources(2, 0.5);
    struct Case {
        const char* what;
        // Returns a guard whose lifetime is the time the obstacle lasts. A shared_ptr<void> lets
        // the cases return guards of different types and still runs the right destructor.
        std::function<std::shared_ptr<void>()> arrange;
        QString reason;
    };
    // The reasons are the system's own words for the errors EACCES and EFBIG. In the second case
    // files may grow to 4096 bytes, well below the estimated size of one output, so the shortage
    // can be found before anything is converted.
    const Case cases[] = {
        { "read-only folder", [this] { return std::make_shared<tessaly::testing::ReadOnlyFolder>(output); },
            QStringLiteral("Permission denied") },
        // The estimates are some 20 kB each.
        { "full folder", [] { return std::make_shared<tessaly::testing::FileSizeLimit>(4096); },
            QStringLiteral("File too large") },
    };
    for (const Case& c : cases) {
        BatchDriver driver(Progress());
        warnings.clear();
        {
            // Lives to the end of this block, so the folder is back to normal before the checks
            // look into it and before the next case is arranged.
            const auto arranged = c.arrange();
            Form1().LumoButton_RUNClick();
        }
        EXPECT_TRUE(driver.listed.empty()) << c.what << ": no progress window";
        ASSERT_EQ(warnings.size(), 1) << c.what;
        EXPECT_EQ(warnings[0],
            QStringLiteral("Can not creating output file. \rPlease check disk space or operating authority, and select "
                           "a new output folder.\r\r")
                + QString::fromStdString(output.string()) + QStringLiteral(": ") + c.reason)
            << c.what;
        EXPECT_EQ(States(), std::vector<TaskState>({ TaskState::Ready, TaskState::Ready })) << c.what;
        // Whatever was tried out in the folder has been cleared away again.
        EXPECT_TRUE(fs::is_empty(output)) << c.what;
        EXPECT_TRUE(Form1().isVisible()) << c.what;
    }

    fs::remove(folder.path / "source0.avi");
    BatchDriver driver(Progress());
    Form1().LumoButton_RUNClick();
    const auto failures = Named(driver.boxes, "ConversionFailed");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures.front().endsWith(QStringLiteral("\n\nsource0.avi: No such file or directory")));
    EXPECT_EQ(States(), std::vector<TaskState>({ TaskState::Failed, TaskState::Done }));
    EXPECT_EQ(Record(0).FailureReason, "source0.avi: No such file or directory");
    ASSERT_EQ(driver.listed.size(), 1u);
    EXPECT_EQ(driver.listed[0].size(), 1u) << "only the source still there is converted";
    // The question counts the source that was left out before the start. The progress window
    // listed one file, yet the text speaks of 2 tasks with 1 failed.
    EXPECT_TRUE(Named(driver.boxes, "Tip").front().startsWith(QStringLiteral("1 of 2 tasks finished, 1 failed.")));

    // With every source gone nothing starts.
    fs::remove(folder.path / "source1.avi");
    // The batch above finished row 1, and a done row would be passed over. Ready makes it a row to
    // convert again, now without its file.
    Record(1).State = TaskState::Ready;
    driver.boxes.clear();
    Form1().LumoButton_RUNClick();
    EXPECT_EQ(Named(driver.boxes, "ConversionFailed").size(), 2u);
    // boxes was cleared but listed was not, so the 1 is the showing of the batch above and this
    // start opened no window.
    EXPECT_EQ(driver.listed.size(), 1u);
    EXPECT_EQ(States(), std::vector<TaskState>({ TaskState::Failed, TaskState::Failed }));
}

// Restart or shut down waits for a countdown the user can cancel; the
// shutdown box is never where the focus starts.
TEST_F(ConversionRun, PowerActionsCountDownAndCancelKeepsTheMachineOn)
{
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas without captures convert to. It picks the
        // menu item when the case runs, so the table needs no menu of its own.
        QAction* (*item)(MainMenuActions&);
        bool cancel;
        QString shown;
        std::vector<PowerAction> requests;
    };
    const Case cases[] = {
        { "shut down, run out", [](MainMenuActions& m) { return m.ShutDown1; }, false,
            QStringLiteral("The computer will shut down in 30 s."), { PowerAction::PowerOff } },
        { "shut down, cancelled", [](MainMenuActions& m) { return m.ShutDown1; }, true,
            QStringLiteral("The computer will shut down in 30 s."), {} },
        { "restart, cancelled", [](MainMenuActions& m) { return m.RestartComputer1; }, true,
            QStringLiteral("The computer will restart in 30 s."), {} },
    };
    // Each case adds one source and counts on from the last. The rows before it are done and
    // passed over, so every batch here converts one short file.
    int source = 0;
    for (const Case& c : cases) {
        AddSources(1, 0.5, source++);
        powerRequests->clear();
        // Chosen again for each case, since a cancelled countdown sets the choice back.
        c.item(Form1().Menu)->trigger();
        BatchDriver driver(Progress());
        driver.cancelPowerCountdown = c.cancel;
        QWidget* firstFocus = nullptr;
        driver.whileShowing = [&] {
            // Keeps the first widget seen with the focus; while there is none, the next tick looks
            // again.
            if (firstFocus == nullptr)
                firstFocus = Progress().focusWidget();
        };
        Form1().LumoButton_RUNClick();

        EXPECT_EQ(firstFocus, Progress().Button_SP) << c.what << ": the focus starts on the button";
        EXPECT_EQ(Named(driver.boxes, "PowerCountdown"), std::vector<QString> { c.shown }) << c.what;
        EXPECT_EQ(*powerRequests, c.requests) << c.what;
        // Cancelling does more than skip this one request: the choice returns to "No Action",
        // index 0, and the box is cleared, so the next batch does not count down unasked.
        if (c.cancel) {
            EXPECT_EQ(Preferences().AfterDoneIndex(), 0) << c.what;
            EXPECT_FALSE(Progress().Shut_Down1->isChecked()) << c.what;
        }
        // The question still follows, after the countdown.
        ASSERT_FALSE(driver.boxes.empty()) << c.what;
        EXPECT_EQ(driver.boxes.back().name, QStringLiteral("Tip")) << c.what;
    }
    // Tab order: the buttons, then the box.
    EXPECT_EQ(Progress().Button_SP->nextInFocusChain(), Progress().Button_cancel);
}

// Nothing disappears without a word: an unreadable file, a row no profile
// fits, a Convert that has nothing to do.
TEST_F(ConversionRun, LeftOutFilesAndTasksAreNamedWithoutStoppingTheUser)
{
    EXPECT_FALSE(Form1().LumoButton_RUN.isEnabled()) << "an empty list has nothing to convert";
    const fs::path unreadable = folder.path / "notes.avi";
    std::ofstream(unreadable) << "not a video";
    AddSources(2, 0.5);
    // AddFiles returns how many files it took, and the unreadable one is not among them, so the
    // list keeps its two rows.
    EXPECT_EQ(Parts().Adder.AddFiles({ QString::fromStdString(unreadable.string()) }), 0);
    // The notice is not modal, so AddFiles has returned while it is still open. The driver answers
    // modal windows only, which leaves reading and closing the notice to the test.
    QMessageBox* notice = Parts().Notice.Shown();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isModal());
    EXPECT_TRUE(notice->text().startsWith("These files could not be read and were not added:\n    notes.avi: "))
        << notice->text().toStdString();
    notice->close();
    EXPECT_TRUE(Form1().LumoButton_RUN.isEnabled());

    Record(1).ProfileName = "---";
    BatchDriver driver(Progress());
    Form1().LumoButton_RUNClick();
    EXPECT_EQ(driver.listed.size(), 1u);
    EXPECT_EQ(Record(0).State, TaskState::Done);
    notice = Parts().Notice.Shown();
    ASSERT_NE(notice, nullptr) << "told once the batch window has closed";
    EXPECT_TRUE(notice->text().endsWith("profile for them:\n    source1.avi")) << notice->text().toStdString();
    notice->close();

    // Again, with nothing left to convert: no progress window, and why.
    Form1().LumoButton_RUNClick();
    // Row 0 is done by now and row 1 still has no profile that fits, so no row is left to convert.
    // The 1 is the showing of the batch before.
    EXPECT_EQ(driver.listed.size(), 1u);
    notice = Parts().Notice.Shown();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains("done already")) << notice->text().toStdString();
    EXPECT_TRUE(Form1().isEnabled());
    // The notice is a way of its own: nothing was asked or warned through SkinMessage1 in the
    // whole test.
    EXPECT_TRUE(warnings.isEmpty());
}

TEST_F(ConversionRun, RefusedStartsSayWhyAndShowNoProgress)
{
    AddSources(1, 0.5);
    BatchDriver driver(Progress());
    Form1().video_name1.setText(QString::fromStdString((folder.path / "gone").string()));
    Form1().LumoButton_RUNClick();
    // The folder is put right before the data link goes, so each of the two starts has exactly one
    // thing wrong and the order of the warnings tells which start gave which.
    Form1().video_name1.setText(QString::fromStdString(output.string()));
    fs::remove(folder.path / "data");
    Form1().LumoButton_RUNClick();

    EXPECT_EQ(warnings,
        QStringList({ QStringLiteral("The current output folder does not exist, please reselect an output folder."),
            QStringLiteral("Can not find required files, please reinstall!") }));
    EXPECT_TRUE(driver.boxes.empty());
    EXPECT_EQ(Record(0).State, TaskState::Ready);
    // A refused start must leave the encoder as it found it.
    EXPECT_EQ(Parts().FFVCL.Tag(), RunMark::Idle);
    EXPECT_TRUE(Form1().isVisible());
}

TEST_F(ConversionRun, ClosingMidRunAsksAndOnlyOkStopsKeepingTheOutputs)
{
    AddSources(3, 2.0);
    Preferences().ComboBox4.setCurrentIndex(1);
    // A source of 2 s has 50 frames at 25 a second, and 20 ms for each keep one task busy for at
    // least a second. The driver ticks every 10 ms, so both attempts to close fall within the same
    // row.
    WatchFrames(20);
    int asked = 0;
    int stoppedRow = -1;
    // Refuses the first time and agrees the second: ++asked gives 1, which is not 2, and then 2.
    Progress().ConfirmStop = [&asked] { return ++asked == 2; };
    BatchDriver driver(Progress());
    driver.whileShowing = [&] {
        if (asked >= 2)
            return;
        // Notes the first row seen converting and keeps it. With one task at a time there is no
        // other row it could be mixed up with.
        for (int row = 0; row < 3 && stoppedRow < 0; ++row)
            if (Record(row).State == TaskState::Converting)
                stoppedRow = row;
        if (stoppedRow < 0)
            return;
        // Goes through ConfirmStop like a close by the user. The first call changes nothing, and
        // the one on the next tick ends the batch.
        Progress().close();
        if (asked == 1) {
            EXPECT_TRUE(Progress().isVisible()) << "Cancel keeps the batch";
            EXPECT_EQ(Parts().FFVCL.Tag(), RunMark::Running);
        }
    };
    Form1().LumoButton_RUNClick();

    ASSERT_GE(stoppedRow, 0);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(Progress().isVisible());
    // Rows before the stopped one finished; the stopped one is ready again
    // with what it wrote kept; none after it started.
    for (int row = 0; row < 3; ++row) {
        const fs::path written = OutputOf(row);
        // With stoppedRow at 0, for example, no row is done, row 0 is ready again beside the file
        // it had begun, and rows 1 and 2 are ready without a file.
        EXPECT_EQ(Record(row).State, row < stoppedRow ? TaskState::Done : TaskState::Ready) << row;
        EXPECT_EQ(fs::exists(written), row <= stoppedRow) << row;
    }
    // The question at the end belongs to a batch that ran out; after a stop it is not asked.
    EXPECT_TRUE(Named(driver.boxes, "Tip").empty());
    EXPECT_TRUE(Form1().isVisible());
}

TEST_F(ConversionRun, ExitClosesTheProgressWindowThenTheProgramASecondLater)
{
    AddSources(1, 0.5);
    // Picks closing the program as the action after the batch.
    Form1().Menu.Exit3->trigger();
    BatchDriver driver(Progress());
    // The driver leaves "Finish" alone, so the progress window has to be closed by the exit
    // action.
    driver.pressFinish = false;
    Form1().LumoButton_RUNClick();

    EXPECT_FALSE(Progress().isVisible());
    EXPECT_EQ(Named(driver.boxes, "Tip").size(), 1u);
    EXPECT_TRUE(Form1().isVisible());
    QElapsedTimer clock;
    clock.start();
    // The program closes only after the start handler has returned, so the test has to let events
    // run. A close that does not come ends the wait after 5 s.
    while (Form1().isVisible() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(Form1().isVisible());
    // Checks for half of the expected second, because part of the delay may have passed before the
    // clock was started.
    EXPECT_GE(clock.elapsed(), 500);
    EXPECT_EQ(Parts().FFVCL.Tag(), RunMark::WindowClosed);
}

} // namespace

namespace {

TEST_F(ConversionRun, ABatchEndingInTheTrayIsNotifiedAndTheNoticeOpensTheOutputFolder)
{
    AddSources(3, 0.5);
    Preferences().ComboBox4.setCurrentIndex(1);
    // Gone before the start, it is left out of the batch and becomes the "1 failed" in the notice.
    fs::remove(folder.path / "source1.avi");
    // Held back, the batch lasts until the driver has put it in the tray.
    WatchFrames(10);
    BatchDriver driver(Progress());
    bool inTray = false;
    driver.whileShowing = [&] {
        // Waits until the encoder is running, and then presses the button for the tray once.
        if (!inTray && Parts().FFVCL.Tag() == RunMark::Running) {
            inTray = true;
            Progress().Button2->click();
        }
    };
    // Once told, the user opens the window from the tray and finishes.
    QTimer user;
    // The driver does not press "Finish" while the progress window is hidden, so without this
    // timer the start handler would not return. It waits for the notice first, because the window
    // must still be in the tray when the batch ends.
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (!notices->shown.empty() && !Progress().isVisible())
            Form1().OpenWindow1Click();
    });
    user.start(20);
    Form1().LumoButton_RUNClick();

    ASSERT_TRUE(inTray);
    ASSERT_EQ(notices->shown.size(), 1u);
    EXPECT_EQ(notices->shown[0].summary, QStringLiteral("Conversion finished: 2 done, 1 failed"));
    EXPECT_EQ(notices->shown[0].actionLabel, QStringLiteral("Open folder"));
    // Emptied so that the folder found below can only come from the click on the notice.
    shell->opened.clear();
    notices->Click(0);
    EXPECT_EQ(shell->opened, QStringList { QString::fromStdString(output.string()) });
}

// How the progress window stops being the one the user looks at.
enum class LookAway { Minimise, OtherWindowActive };

class UnwatchedBatch : public ConversionRun, public ::testing::WithParamInterface<LookAway> { };

TEST_P(UnwatchedBatch, IsToldToTheDesktopAndTheNoticeOpensTheOutputFolder)
{
    AddSources(2, 0.5);
    Preferences().ComboBox4.setCurrentIndex(1);
    WatchFrames(10);
    BatchDriver driver(Progress());
    // A second top-level window of this process plays the other program: activating it takes the
    // activation away from the progress window.
    QWidget otherProgram;
    otherProgram.setWindowTitle(QStringLiteral("Another program"));
    bool lookedAway = false;
    driver.whileShowing = [&] {
        if (lookedAway || Parts().FFVCL.Tag() != RunMark::Running)
            return;
        lookedAway = true;
        if (GetParam() == LookAway::Minimise) {
            Progress().showMinimized();
        } else {
            otherProgram.show();
            otherProgram.activateWindow();
        }
        // Lets the change of window state or activation be handled within this tick, while the
        // batch is held back by the slowed frames.
        QApplication::processEvents();
    };
    // No one has to bring the window back here, unlike in the tray: a minimised or covered window
    // still counts as visible in Qt, so the driver goes on to press "Finish".
    Form1().LumoButton_RUNClick();

    ASSERT_TRUE(lookedAway);
    ASSERT_EQ(notices->shown.size(), 1u);
    EXPECT_EQ(notices->shown[0].summary, QStringLiteral("Conversion finished: 2 done, 0 failed"));
    EXPECT_EQ(notices->shown[0].actionLabel, QStringLiteral("Open folder"));
    shell->opened.clear();
    notices->Click(0);
    EXPECT_EQ(shell->opened, QStringList { QString::fromStdString(output.string()) });
}

INSTANTIATE_TEST_SUITE_P(LookAways, UnwatchedBatch, ::testing::Values(LookAway::Minimise, LookAway::OtherWindowActive));

TEST_F(ConversionRun, BackgroundIsOfferedOnlyWhereTheDesktopHasATray)
{
    AddSources(1, 0.5);
    BatchDriver driver(Progress());
    // Starts as true, so that on a desktop without a tray only a look at the real button can turn
    // it into the expected false.
    bool offered = true;
    driver.whileShowing = [&] { offered = Progress().Button2->isVisible(); };
    Form1().LumoButton_RUNClick();
    // The expected value is asked of the desktop the test runs on, so the test holds with and
    // without a tray.
    EXPECT_EQ(offered, QSystemTrayIcon::isSystemTrayAvailable());
}

TEST_F(ConversionRun, BackgroundPutsTheBatchInTheTrayWherePauseOpenAndExitWork)
{
    AddSources(2, 2.0);
    Preferences().ComboBox4.setCurrentIndex(1);
    WatchFrames(20);
    BatchDriver driver(Progress());
    bool visited = false;
    driver.whileShowing = [&] {
        if (visited || Parts().FFVCL.Tag() != RunMark::Running)
            return;
        visited = true;
        Progress().Button2->click();
        EXPECT_FALSE(Progress().isVisible());
        EXPECT_FALSE(Form1().isVisible());
        EXPECT_TRUE(Form1().TrayIcon1.isVisible());

        // The pause item and the button in the hidden window show one state. Each trigger has to
        // change both texts, and the second has to bring back "Pause".
        QAction& pause = *Form1().TrayMenu.Pause1;
        EXPECT_TRUE(pause.isEnabled());
        pause.trigger();
        EXPECT_EQ(Progress().Button_SP->text(), QStringLiteral("Resume"));
        EXPECT_EQ(pause.text(), QStringLiteral("Resume"));
        pause.trigger();
        EXPECT_EQ(Progress().Button_SP->text(), QStringLiteral("Pause"));
        EXPECT_EQ(pause.text(), QStringLiteral("Pause"));

        Form1().OpenWindow1Click();
        EXPECT_TRUE(Progress().isVisible());
        EXPECT_FALSE(Form1().TrayIcon1.isVisible());

        // Back to the tray, then "Exit" there: asked, stopped, and the
        // program ends with the progress window.
        Progress().Button2->click();
        Form1().TrayMenu.Exit2->trigger();
    };
    Form1().LumoButton_RUNClick();

    ASSERT_TRUE(visited);
    // One question in all, from "Exit" in the tray menu, and the fixture's responder answered it
    // with Ok. Pausing and opening the window ask nothing.
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.value(0).startsWith(QStringLiteral("Are you sure to stop converting?")));
    EXPECT_FALSE(Progress().isVisible());
    EXPECT_FALSE(Form1().isVisible());
    EXPECT_EQ(Parts().FFVCL.Tag(), RunMark::WindowClosed);
    // The stop came while row 0 was converting, so row 1 had not had its turn.
    EXPECT_EQ(Record(1).State, TaskState::Ready);
}

} // namespace

namespace {

// One program run, as a user goes on after each batch: every batch converts
// exactly its checked rows and the window lists only them, whatever the
// batch before it ended with.
// Names as the file system holds them, dropped on the list: bytes that are
// not UTF-8, a backslash, a percent sign. Each is added, converted and
// written under its own name.
TEST_F(ConversionRun, AnyNameTheFileSystemHoldsIsAddedAndConverted)
{
    tessaly::testing::FixtureSpec spec { "clip", "avi", ".avi", "mpeg4", 160, 120, 25,
        { { "libmp3lame", 2, 44100, 440 } }, 0.5, "" };
    // In the first name the escape \xfe ends at the letter n, which is not a hex digit. A letter
    // from a to f in that place would be read as part of the escape.
    const std::string names[] = { "bad\xff\xfename", "back\\slash", "pat%d" };
    QMimeData dropped;
    QList<QUrl> urls;
    for (const std::string& name : names) {
        const fs::path file = folder.path / (name + ".avi");
        std::string error;
        ASSERT_TRUE(tessaly::testing::writeFixture(spec, file, error)) << error;
        // Encodes the raw bytes and leaves the slashes: the byte 0xFF becomes %FF, a backslash %5C
        // and a percent sign %25. Going through a QString instead would lose the bytes that are
        // not UTF-8.
        urls << QUrl::fromEncoded("file://" + QByteArray::fromStdString(file.string()).toPercentEncoding("/"));
    }
    dropped.setUrls(urls);
    // Row and column -1 with an invalid parent mean a drop on the empty part of the list and not
    // on a row.
    Model().dropMimeData(&dropped, Qt::CopyAction, -1, -1, {});
    QElapsedTimer waited;
    waited.start();
    // The files are added after the drop has returned, so events have to run until the three rows
    // are there, for 10 s at most.
    while (Model().TopLevelCount() < 3 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(Model().TopLevelCount(), 3) << warnings.join("\n").toStdString();
    // Compared byte by byte as a std::string, so a replaced character would show.
    EXPECT_EQ(Record(0).SourcePath, (folder.path / "bad\xff\xfename.avi").string());

    BatchDriver driver(Progress());
    Form1().LumoButton_RUNClick();
    EXPECT_EQ(States(), std::vector<TaskState>({ TaskState::Done, TaskState::Done, TaskState::Done }));
    for (const std::string& name : names)
        EXPECT_TRUE(fs::exists(output / (name + "_(new).avi"))) << name;
}

TEST_F(ConversionRun, EveryBatchOfOneRunConvertsItsOwnRows)
{
    Preferences().ComboBox4.setCurrentIndex(1);
    // One driver serves all six batches. Its listed and boxes therefore grow through the whole
    // test, and the end compares them as one history.
    BatchDriver driver(Progress());
    // What the program has to return to after each batch, whether it ended, had a failure or was
    // stopped, before the user can start the next.
    const auto expectSettled = [this](const char* batch) {
        EXPECT_FALSE(Progress().isVisible()) << batch;
        EXPECT_TRUE(Form1().isVisible()) << batch;
        EXPECT_TRUE(Form1().isEnabled()) << batch;
        EXPECT_EQ(Parts().FFVCL.Tag(), RunMark::Idle) << batch;
    };

    // 1: two sources to the end.
    AddSources(2, 0.5);
    Form1().LumoButton_RUNClick();
    expectSettled("first");
    EXPECT_EQ(States(), std::vector<TaskState>({ TaskState::Done, TaskState::Done }));

    // 2: one more source, and one whose file is gone by the time it runs.
    AddSources(2, 0.5, 2);
    fs::remove(folder.path / "source3.avi");
    Form1().LumoButton_RUNClick();
    expectSettled("second");
    EXPECT_EQ(
        States(), std::vector<TaskState>({ TaskState::Done, TaskState::Done, TaskState::Done, TaskState::Failed }));
    EXPECT_EQ(Named(driver.boxes, "ConversionFailed").size(), 1u);
    // A failed row is taken again at each start, so it has to be unchecked to stay out of the
    // batches that follow.
    Model().SetChecked(Model().TopLevel(3), false);

    // 3: paused, then closed: Cancel keeps it paused, OK stops it.
    AddSources(2, 2.0, 4);
    WatchFrames(20);
    int asked = 0;
    Progress().ConfirmStop = [&asked] { return ++asked == 2; };
    driver.whileShowing = [&] {
        if (asked >= 2 || Record(4).State != TaskState::Converting)
            return;
        // Pressed before the first close only; a second press would let the batch go on, and the
        // close is to find it paused both times.
        if (asked == 0) {
            Progress().Button_SP->click();
            EXPECT_EQ(Progress().Button_SP->text(), QStringLiteral("Resume"));
        }
        Progress().close();
        if (asked == 1) {
            EXPECT_TRUE(Progress().isVisible()) << "Cancel keeps the batch";
        }
    };
    Form1().LumoButton_RUNClick();
    expectSettled("stopped");
    EXPECT_EQ(asked, 2);
    // Stopped rows are ready and not failed or done, which is why the next start takes both of
    // them without any change to the list.
    EXPECT_EQ(Record(4).State, TaskState::Ready);
    EXPECT_EQ(Record(5).State, TaskState::Ready);

    // 4: the stopped rows again, to the end.
    driver.whileShowing = nullptr;
    // Replaces the slowing hook by one without a delay.
    WatchFrames();
    Form1().LumoButton_RUNClick();
    expectSettled("after the stop");
    EXPECT_EQ(States(),
        std::vector<TaskState>({ TaskState::Done, TaskState::Done, TaskState::Done, TaskState::Failed, TaskState::Done,
            TaskState::Done }));

    // 5: in the tray, "Exit" refused: the batch goes on to its end.
    AddSources(1, 2.0, 6);
    WatchFrames(10);
    // Takes over from the fixture's responder, which says Ok, and stays for the rest of the test.
    // Cancel makes the exit from the tray resume the batch it had paused for the question.
    Parts().SkinMessage1.SetResponder([this](const QString& text, MessageKind, MessageButtons) {
        warnings << text;
        return MessageAnswer::Cancel;
    });
    bool refused = false;
    driver.whileShowing = [&] {
        if (refused || Parts().FFVCL.Tag() != RunMark::Running)
            return;
        refused = true;
        Progress().Button2->click();
        Form1().TrayMenu.Exit2->trigger();
        // "Pause" is what the button offers while a batch runs, so the batch is going again after
        // the refusal.
        EXPECT_EQ(Progress().Button_SP->text(), QStringLiteral("Pause"));
        // Brought back because the driver presses "Finish" in a visible window only.
        Form1().OpenWindow1Click();
    };
    Form1().LumoButton_RUNClick();
    expectSettled("tray exit refused");
    ASSERT_TRUE(refused);
    EXPECT_EQ(Record(6).State, TaskState::Done);

    // 6: a last batch after all that.
    driver.whileShowing = nullptr;
    AddSources(1, 0.5, 7);
    Form1().LumoButton_RUNClick();
    expectSettled("last");
    EXPECT_EQ(Record(7).State, TaskState::Done);

    EXPECT_FALSE(driver.gaveUp) << "a progress window never finished";
    // The outputs of the stopped batch keep their names, so the next one
    // writes beside them.
    std::vector<std::vector<std::string>> sources;
    for (const auto& showing : driver.listed) {
        sources.emplace_back();
        // Cuts the file name down to its source: "source4_(new).avi" gives "source4", and so does
        // the differently named second output of that source. Seven characters are enough while
        // the source numbers have one digit.
        for (const std::string& file : showing)
            sources.back().push_back(fs::path(file).filename().string().substr(0, 7));
    }
    // The second showing lacks source3, whose file was gone before the start. The third and fourth
    // hold the same two sources, stopped in one and finished in the other.
    EXPECT_EQ(sources,
        std::vector<std::vector<std::string>>({ { "source0", "source1" }, { "source2" }, { "source4", "source5" },
            { "source4", "source5" }, { "source6" }, { "source7" } }));
    ASSERT_EQ(driver.listed.size(), 6u);
    // Showings count from 0, so number 2 is the stopped batch; its source5 was never started and
    // has no file to look for.
    for (std::size_t showing : { 0u, 3u, 4u, 5u })
        for (const std::string& file : driver.listed[showing])
            EXPECT_TRUE(fs::exists(file)) << file;
}

} // namespace

namespace {

// Where a new user starts: a file dropped on the start picture reaches the
// list, and Add Files opens where it was last used, on every source.
TEST_F(ConversionRun, DropsOnTheStartPictureAndTheOpenDialogRemembersItsFolder)
{
    ASSERT_TRUE(Form1().MAIN_LOGO.isVisible());
    const QPoint onPicture = Form1().MAIN_LOGO.geometry().center();
    // childAt passes over widgets that let the mouse through, so below the picture it finds the
    // list's viewport, the widget that takes the drop.
    QWidget* target = Form1().childAt(onPicture);
    ASSERT_NE(target, nullptr);
    EXPECT_NE(target, &Form1().MAIN_LOGO) << "the start picture lets drops through";
    EXPECT_EQ(target, Form1().Tree1.viewport());

    tessaly::testing::FixtureSpec spec { "clip", "avi", ".avi", "mpeg4", 160, 120, 25,
        { { "libmp3lame", 2, 44100, 440 } }, 0.5, "" };
    const fs::path sources = folder.path / "sources";
    fs::create_directory(sources);
    std::string error;
    ASSERT_TRUE(tessaly::testing::writeFixture(spec, sources / "dropped.avi", error)) << error;
    QMimeData data;
    data.setUrls({ QUrl::fromLocalFile(QString::fromStdString((sources / "dropped.avi").string())) });
    // The events carry positions in the coordinates of the widget that receives them, and the
    // point was taken in the window's.
    const QPoint inViewport = target->mapFrom(&Form1(), onPicture);
    // Entering comes before dropping, as in a real drag: the view has to accept the data first.
    QDragEnterEvent enter(inViewport, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(inViewport, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QTRY_COMPARE(Model().TopLevelCount(), 1);

    // The open dialog: first on the videos folder, then where it was left.
    QStringList openedIn;
    QStringList firstFilters;
    QTimer answer;
    // Opening the dialog blocks the click handler below until the dialog closes, so a timer has to
    // find it and answer from within its event loop.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        // Read before a name is typed, so this is the folder the dialog opened in by itself.
        openedIn << dialog->directory().absolutePath();
        firstFilters << dialog->selectedNameFilter();
        // Typed as a user would, in the dialog's own name box.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString((sources / "dropped.avi").string()));
        // QFileDialog declares accept as protected, so it is called by its slot name. The direct
        // connection runs it at once, and the next line can already see whether the dialog has
        // closed.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
        if (dialog->isVisible())
            dialog->reject(); // never hang the test
    });
    answer.start(20);
    // The first round opens in the default folder and picks a file from sources; the second has to
    // open in sources without being told.
    Parts().Adder.LumoButton_addClick(&Form1());
    Parts().Adder.LumoButton_addClick(&Form1());
    answer.stop();
    ASSERT_EQ(openedIn.size(), 2);
    EXPECT_EQ(openedIn[1], QString::fromStdString(sources.string()));
    EXPECT_TRUE(firstFilters[0].startsWith(QStringLiteral("Video and audio files (")));
    EXPECT_EQ(
        tessaly::settings::IniFile(folder.path / "Setup.ini").ReadString("Dialogs", "AddFiles", ""), sources.string());
    // The same file came in by one drop and two dialogs and got a row each time: 1 + 2 = 3.
    EXPECT_EQ(Model().TopLevelCount(), 3);
}

} // namespace

namespace {

// A selected source shows its first picture before Play.
TEST_F(ConversionRun, SelectingASourceShowsItsFirstPicture)
{
    EXPECT_EQ(Form1().Panel1.Latest(), nullptr);
    AddSources(1, 0.5);
    Form1().TaskList1.SelectOnly(Model().TopLevel(0));
    Parts().Settings.Tree1Change(Model().TopLevel(0));
    // The picture need not be there when the handler returns, so the check repeats while events
    // run. Its size is that of the source written by AddSources.
    QTRY_VERIFY(Form1().Panel1.Latest() != nullptr);
    EXPECT_EQ(Form1().Panel1.Latest()->width(), 160);
    EXPECT_EQ(Form1().Panel1.Latest()->height(), 120);
}

} // namespace

namespace {

// Ends and restarts the program on one folder, where TaskList.ini holds the list between two runs.
// The list comes back in two ways: without a question if the preference Restore_list is on, and
// with a question after a batch that was cut short, whatever the preference says.
class KeptList : public ConversionRun {
protected:
    fs::path ListFile() const { return folder.path / "TaskList.ini"; }

    // Ends the program as the user does and starts it again; the start
    // offers the kept list, and the answer to its question is yes unless
    // told otherwise.
    // beforeStart runs between the end and the start.
    void Restart(bool answerYes = true, const std::function<void()>& beforeStart = {})
    {
        Form1().close();
        if (beforeStart)
            beforeStart();
        // Uses the same folder, so the new run finds the files that the old one left. What the
        // fixture's constructor set up on the windows, such as the fakes and the responder, is not
        // set up again here.
        Start(tessaly::settings::ProgramFolder(folder.path));
        Form1().show();
        // Answers the question if one comes. A list that is restored or absent without asking
        // opens no window, and questions then stays as it was.
        WithModalWindows([this] { Form1().OfferKeptTaskList(); },
            [&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                ASSERT_NE(box, nullptr);
                questions << box->text();
                box->button(answerYes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
    }

    QStringList questions;
};

TEST_F(KeptList, IsRestoredAtStartWithItsSettingsOnlyWhenThePreferencesAskForIt)
{
    AddSources(2);
    Record(0).VideoBitRate = 1234000;
    Record(0).OutputBaseName = "first 100% = one";
    Record(0).AudioTrackChoice = { 1 };
    Model().SetChecked(Model().TopLevel(1), false);
    EXPECT_FALSE(Preferences().Restore_list.isChecked()) << "off by default";
    Restart();
    EXPECT_EQ(Model().TopLevelCount(), 0);
    EXPECT_FALSE(fs::exists(ListFile()));

    // The list is empty after the restart, so the sources are numbered from 0 again and the same
    // settings are made a second time.
    AddSources(2);
    Record(0).VideoBitRate = 1234000;
    // Spaces, a percent sign and an equals sign are characters at which a line of an ini file
    // could be cut or changed, so the name has to come back whole.
    Record(0).OutputBaseName = "first 100% = one";
    Record(0).AudioTrackChoice = { 1 };
    Model().SetChecked(Model().TopLevel(1), false);
    // A copy, because the record itself goes away with the list when the program ends.
    const TTree first = Record(0);
    Preferences().Restore_list.setChecked(true);
    Restart();

    EXPECT_TRUE(questions.isEmpty()) << "a kept list is restored without asking";
    ASSERT_EQ(Model().TopLevelCount(), 2);
    EXPECT_EQ(Record(0).SourcePath, first.SourcePath);
    EXPECT_EQ(Record(0).VideoBitRate, 1234000);
    EXPECT_EQ(Record(0).OutputBaseName, "first 100% = one");
    EXPECT_EQ(Record(0).AudioTrackChoice, std::vector<std::int32_t> { 1 });
    EXPECT_EQ(Record(0).ProfileName, first.ProfileName);
    EXPECT_EQ(Record(0).Duration, first.Duration) << "the source is probed anew";
    EXPECT_TRUE(Model().IsChecked(Model().TopLevel(0)));
    EXPECT_FALSE(Model().IsChecked(Model().TopLevel(1)));
    // The file of a list restored by preference is still there, whereas that of an interrupted
    // batch is gone once the question has been asked.
    EXPECT_TRUE(fs::exists(ListFile()));
}

TEST_F(KeptList, AnInterruptedBatchIsOfferedAgainWithItsFinishedRowsDone)
{
    AddSources(3, 0.5);
    Preferences().ComboBox4.setCurrentIndex(1);
    WatchFrames(10);
    // What a kill leaves: the file as it was once the first task finished.
    std::optional<std::string> atKill;
    // Whether the file still held the list once the batch had ended, while
    // the window waits for "Finish".
    std::optional<bool> ended;
    {
        BatchDriver driver(Progress());
        driver.whileShowing = [&] {
            // With one task at a time this is the span between the end of the first task and the
            // end of the second. The content is read at the first such tick, because the file does
            // not outlast the batch.
            if (!atKill && Record(0).State == TaskState::Done && Record(1).State != TaskState::Done)
                atKill = tessaly::ReadRegularFile(ListFile());
            // The driver calls this hook before it presses "Finish", so the finished window is
            // looked at before it closes.
            if (Progress().State() == tessaly::progress::ConvertState::Finished)
                ended = fs::exists(ListFile());
        };
        Form1().LumoButton_RUNClick();
    }
    ASSERT_TRUE(atKill.has_value());
    ASSERT_TRUE(ended.has_value());
    EXPECT_FALSE(*ended) << "the batch's end clears the mark at once";
    EXPECT_FALSE(fs::exists(ListFile())) << "a batch that ended leaves no interrupted list";

    // Whatever the preferences say, the interrupted list is offered.
    for (const bool answer : { false, true }) {
        questions.clear();
        // The saved text goes back between the close and the start, since an ordinary close with
        // the preference off leaves no list behind.
        Restart(answer, [&] {
            std::string error;
            ASSERT_TRUE(tessaly::ReplaceFileContent(ListFile(), *atKill, error)) << error;
        });
        // The count includes the row that was already done.
        EXPECT_EQ(questions, QStringList { QStringLiteral("Restore the 3 tasks of the interrupted batch?") });
        EXPECT_FALSE(fs::exists(ListFile())) << "asked once";
        if (!answer) {
            EXPECT_EQ(Model().TopLevelCount(), 0);
            // Nothing more to check after "No"; the next pass writes the file anew for itself.
            continue;
        }
        ASSERT_EQ(Model().TopLevelCount(), 3);
        // Row 0 was done when the text was taken. Row 1 comes back as ready even if it was
        // converting at that moment, so it is converted from its beginning.
        EXPECT_EQ(States(), (std::vector<TaskState> { TaskState::Done, TaskState::Ready, TaskState::Ready }));
    }
}

TEST_F(KeptList, ClosingDuringABatchKeepsItAsAnInterruptedOne)
{
    AddSources(2, 2.0);
    WatchFrames(20);
    {
        BatchDriver driver(Progress());
        driver.whileShowing = [&] {
            if (Parts().FFVCL.Tag() != RunMark::Running)
                return;
            // As the session's end does: the main window closes.
            Form1().close();
            // Closes the progress window as well, so that the start handler returns and the block
            // can end.
            Progress().StopAndClose();
        };
        Form1().LumoButton_RUNClick();
    }
    const std::optional<std::string> text = tessaly::ReadRegularFile(ListFile());
    ASSERT_TRUE(text.has_value());
    // Reads the file directly and not through a restart, so the mark of the interrupted batch can
    // be checked apart from the question it leads to.
    const auto list = tessaly::restore::ParseTaskListText(*text);
    ASSERT_TRUE(list.has_value());
    EXPECT_TRUE(list->interruptedBatch);
    EXPECT_EQ(list->tasks.size(), 2u);
}

TEST_F(KeptList, TheWindowComesBackWhereItWasWhileThatIsOnAScreen)
{
    Form1().move(40, 30);
    Restart();
    EXPECT_EQ(Form1().pos(), QPoint(40, 30));

    // Far outside the screen, as if the one it stood on had been unplugged, so the next start has
    // to give the place up.
    Form1().move(9000, 9000);
    Restart();
    EXPECT_NE(Form1().pos(), QPoint(9000, 9000)) << "centred instead";
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().intersects(Form1().frameGeometry()));
}

TEST(WindowPlace, TheTitleBarMustLieOnOneScreen)
{
    // The title bar has to lie whole on one screen, as the window is moved by it; the rest may
    // hang over. A frame at x 1800 with a width of 800 ends at 2599 and crosses the edge at 1920,
    // so neither screen holds its bar. One at x 2000, y 900 ends at 2799, before the right edge at
    // 3199, and its top lies above the lower edge at 1023.
    const QList<QRect> screens { QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024) };
    const struct {
        QRect frame;
        bool onScreen;
    } cases[] = {
        { QRect(100, 100, 800, 500), true },
        { QRect(1800, 100, 800, 500), false }, // its title bar spans the two screens' edge
        { QRect(2000, 900, 800, 500), true }, // lower part off the screen, title bar on it
        { QRect(100, -20, 800, 500), false },
        { QRect(3300, 100, 800, 500), false }, // a screen unplugged since
        { QRect(-300, 100, 800, 500), false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(TitleBarOnAScreen(c.frame, screens), c.onScreen) << c.frame.x() << "," << c.frame.y();
}

} // namespace
