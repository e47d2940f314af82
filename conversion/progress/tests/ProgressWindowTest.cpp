// The progress window: which rows the list shows, and the Start / Pause /
// Resume / Finish cycle with its closing question, against a fake batch.

#include "ProgressListPainter.h"
#include "ProgressListText.h"
#include "TForm_Convert.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaly;

namespace {

TEST(ProgressListRows, ScrollPositionPicksRows)
{
    struct Case {
        int panelTop;
        int tasks;
        int firstTask;
        int firstY;
        int count;
    };
    // A row is 20 pixels high. With the panel at -25 one row is wholly above the view (25 / 20 =
    // 1) and the next starts 5 pixels above the edge, hence firstY -5. The count is what remains
    // after the first row, 20 - 7 = 13 at -140, but no more than 19 of the 20 rows at the top.
    const Case cases[] = {
        { 0, 3, 0, 0, 3 },
        { 0, 20, 0, 0, 19 },
        { -25, 20, 1, -5, 19 },
        { -140, 20, 7, 0, 13 },
        { 0, 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        const auto rows = progress::RowsShown(c.panelTop, c.tasks);
        EXPECT_EQ(rows.firstTask, c.firstTask) << c.panelTop;
        EXPECT_EQ(rows.firstY, c.firstY) << c.panelTop;
        EXPECT_EQ(rows.count, c.count) << c.panelTop;
    }
    // Twelve rows need 240 pixels and fit in the panel's least height of 253; thirteen need 260
    // and bring the scroll bar. Beyond that the height is 20 pixels for each task, so 20 tasks
    // give 400.
    EXPECT_FALSE(progress::ScrollExtentFor(12).scrollBarShown);
    EXPECT_EQ(progress::ScrollExtentFor(12).panelHeight, 253);
    EXPECT_TRUE(progress::ScrollExtentFor(13).scrollBarShown);
    EXPECT_EQ(progress::ScrollExtentFor(20).panelHeight, 400);
}

TEST(ProgressListRows, OutputFolderIsTheLastRowDrawn)
{
    // The two outputs lie in different folders, so the test can tell that the folder handed back
    // is that of the last row drawn and not of the first.
    run::BatchProgress batch({ 1, 2 }, { "/out/a/first.mp4", "/out/b/second.avi" });
    QString folder;
    const QImage picture = progress::PaintTaskList(QImage(), batch, 0, folder);
    EXPECT_EQ(picture.size(), QSize(569, 253));
    EXPECT_EQ(folder, QStringLiteral("/out/b"));
    EXPECT_EQ(progress::OutputFolderText(folder), QStringLiteral("   Output Folder: /out/b"));
}

// A task done over a source cut short says so on its row, for the eye and
// for a screen reader; a whole one reads its percentage.
TEST(ProgressListRows, ARowDoneOverACutSourceSaysWhereItEnded)
{
    run::BatchProgress batch({ 1, 2 }, { "/out/cut.mp4", "/out/whole.mp4" });
    engine::TTerminateInfo cut { 0, true, false, {}, "/out/cut.mp4" };
    cut.SourceCutShort = engine::TSourceCutShort { "/in/cut.mkv", 480'000, 2'023'000 };
    // Finds no row for any id: the batch's own table has to be updated even when the task list has
    // nothing to offer.
    const auto noRow = [](std::int32_t) -> TTree* { return nullptr; };
    batch.Terminate(cut, noRow);
    batch.Terminate({ 1, true, false, {}, "/out/whole.mp4" }, noRow);
    EXPECT_EQ(progress::ShownCutShortText(batch.Table()[0]).toStdString(), "cut short: 0:00.48 of 0:02.02");
    EXPECT_TRUE(progress::ShownCutShortText(batch.Table()[1]).isEmpty());
    // One line for each task. The cut task shows its notice where the whole one shows the time
    // left, and both count as 100 %.
    EXPECT_EQ(progress::ProgressListText(batch).toStdString(),
        "cut.mp4: 100 %, cut short: 0:00.48 of 0:02.02\nwhole.mp4: 100 %, 00 : 00 : 00");
}

// Writes down the calls the window makes, in order, and converts nothing. Its progress is public
// so that a test can move it by hand and then look at what the window shows.
class FakeBatch : public progress::BatchControl {
public:
    void Start() override { calls.push_back("start"); }
    void Pause() override { calls.push_back("pause"); }
    void Resume() override { calls.push_back("resume"); }
    void Stop() override { calls.push_back("stop"); }
    bool InTray() const override { return false; }
    const run::BatchProgress& Progress() const override { return progress; }
    void Tick() override { calls.push_back("tick"); }

    run::BatchProgress progress { { 1 }, { "/out/clip.mp4" } };
    std::vector<std::string> calls;
};

struct ShownWindow {
    // Declared before the window, which is handed a pointer to it, so the batch is destroyed after
    // the window.
    FakeBatch batch;
    TForm_Convert window;
    int activations = 0;

    ShownWindow()
    {
        QObject::connect(&window, &TForm_Convert::Activated, [this] { ++activations; });
        window.SetBatch(&batch);
        // Set before show(), because showing the window may already activate it, and the first
        // activation is what starts the batch.
        window.StartPending = true;
        window.show();
    }
};

// The row of a stopped task says what the converter's report says, in the
// windows' language and with the locale's decimal separator.
TEST(ProgressListRows, AStoppedRowSaysHowMuchWasKept)
{
    // Times are in microseconds and shown in seconds with one rounded decimal, so 4'321'987'000
    // gives 4322.0. A total of 0 leaves out the "of" part.
    const struct {
        std::int64_t keptUs;
        std::int64_t ofUs;
        QLocale locale;
        const char* shown;
    } cases[] = {
        { 17'300'000, 60'000'000, QLocale(QLocale::English), "stopped: kept 17.3 s of 60.0 s" },
        { 2'000'000, 0, QLocale(QLocale::English), "stopped: kept 2.0 s" },
        { 4'321'987'000, 7'200'000'000, QLocale(QLocale::English), "stopped: kept 4322.0 s of 7200.0 s" },
        { 17'300'000, 60'000'000, QLocale(QLocale::German), "stopped: kept 17,3 s of 60,0 s" },
    };
    // A default-made QLocale takes the current default. That default holds for the whole process,
    // so it is put back at the end for the tests that follow.
    const QLocale before;
    for (const auto& c : cases) {
        QLocale::setDefault(c.locale);
        run::TaskProgress row;
        row.keptUs = c.keptUs;
        row.keptOfUs = c.ofUs;
        EXPECT_EQ(progress::ShownStoppedText(row).toStdString(), c.shown);
        if (c.locale.language() == QLocale::English) { // the same as the converter's report
            EXPECT_EQ(run::StoppedText(c.keptUs, c.ofUs), c.shown);
        }
    }
    QLocale::setDefault(before);
}

TEST(ProgressWindow, FirstActivationStartsOnceAndTheButtonCycles)
{
    ShownWindow shown;
    auto& window = shown.window;
    QEvent activate(QEvent::WindowActivate);
    // Sent directly, so the test does not depend on the window system giving the window focus.
    // Even if show() has activated it already, one activation and one start are expected.
    QApplication::sendEvent(&window, &activate);
    EXPECT_EQ(shown.activations, 1);
    EXPECT_EQ(shown.batch.calls, std::vector<std::string>({ "start" }));
    EXPECT_EQ(window.Button_SP->text(), QStringLiteral("Pause"));
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(window.Timer1->interval(), 1000);
    EXPECT_TRUE(window.Button2->isEnabled());

    window.Button_SP->click();
    EXPECT_EQ(window.Button_SP->text(), QStringLiteral("Resume"));
    EXPECT_FALSE(window.Timer1->isActive());
    // Resuming from the tray must have the same effect as clicking Resume: the button, the timer
    // and the call to the batch all follow.
    window.ResumeFromTray();
    EXPECT_EQ(window.Button_SP->text(), QStringLiteral("Pause"));
    EXPECT_TRUE(window.Timer1->isActive());
    EXPECT_EQ(shown.batch.calls, std::vector<std::string>({ "start", "pause", "resume" }));

    window.BatchEnded();
    EXPECT_EQ(window.Button_SP->text(), QStringLiteral("Finish"));
    EXPECT_FALSE(window.Button_cancel->isEnabled());
    EXPECT_FALSE(window.Timer1->isActive());
    window.Button_SP->click();
    EXPECT_FALSE(window.isVisible());
    // Finish only closes the window. The batch has ended by then, so the last call is still the
    // resume from before and no stop follows.
    EXPECT_EQ(shown.batch.calls.back(), "resume");
}

TEST(ProgressWindow, ClosingARunningBatchAsksAndStopsOnlyOnOk)
{
    ShownWindow shown;
    auto& window = shown.window;
    bool answer = false;
    int questions = 0;
    // Takes the place of the message box, so the click returns without a user. The answer is
    // captured by reference, which lets the test change it between the two clicks.
    window.ConfirmStop = [&] {
        ++questions;
        return answer;
    };
    window.Button_cancel->click();
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(shown.batch.calls, std::vector<std::string>({ "start" }));

    answer = true;
    window.Button_cancel->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(shown.batch.calls, std::vector<std::string>({ "start", "stop" }));
    // After a confirmed stop the button is back at its first text, ready for another batch.
    EXPECT_EQ(window.Button_SP->text(), QStringLiteral("Start"));
}

// The window's own stop question, answered by the user or closed by the
// batch's end while it is open.
TEST(ProgressWindow, TheStopQuestionStopsOnOkAndTheBatchsEndClosesItAsCancel)
{
    enum class Then { Ok, Cancel, BatchEnds };
    const struct {
        Then then;
        std::vector<std::string> calls;
        bool windowShown;
        const char* button;
    } cases[] = {
        { Then::Ok, { "start", "stop" }, false, "Start" },
        { Then::Cancel, { "start" }, true, "Pause" },
        { Then::BatchEnds, { "start" }, true, "Finish" },
    };
    for (const auto& c : cases) {
        // The case's number, printed with a failed check to tell which of the three runs it came
        // from.
        const int name = static_cast<int>(c.then);
        ShownWindow shown;
        auto& window = shown.window;
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        // A question that waits inside the close is answered from here, so
        // that it cannot hang the test; one left open after the batch's end
        // is answered Ok, as a user would who did not see the batch end.
        bool leftOpen = false;
        // Polls every 5 ms, since the click on cancel may return only after the question is
        // answered. It is declared after the things its handler refers to, so it is gone before
        // they are.
        QTimer answerer;
        answerer.setInterval(5);
        QObject::connect(&answerer, &QTimer::timeout, [&] {
            auto* question = window.findChild<QMessageBox*>(QStringLiteral("StopQuestion"));
            if (question == nullptr) // the old static box has no name
                question = window.findChild<QMessageBox*>();
            if (question == nullptr || !question->isVisible())
                return;
            EXPECT_TRUE(question->text().startsWith(QStringLiteral("Are you sure to stop converting?")));
            switch (c.then) {
            case Then::Ok:
                question->button(QMessageBox::Ok)->click();
                break;
            case Then::Cancel:
                question->button(QMessageBox::Cancel)->click();
                break;
            case Then::BatchEnds:
                // The first time the question is seen, the batch is ended under it. If a later
                // round still finds it visible, the end did not close it; that is noted and the
                // box is answered so the test can go on.
                if (window.State() != progress::ConvertState::Finished) {
                    window.BatchEnded();
                } else {
                    leftOpen = true;
                    question->button(QMessageBox::Ok)->click();
                }
                break;
            }
        });
        answerer.start();
        window.Button_cancel->click();
        // Needed when the click returns with the question still open: the checks below hold only
        // once it is answered.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            const auto* question = window.findChild<QMessageBox*>();
            return question == nullptr || !question->isVisible();
        })) << name;
        // Long enough for the 5 ms timer to fire again.
        QTest::qWait(20); // a question left open would be found meanwhile
        EXPECT_FALSE(leftOpen) << name;
        EXPECT_EQ(shown.batch.calls, c.calls) << name;
        EXPECT_EQ(window.isVisible(), c.windowShown) << name;
        EXPECT_EQ(window.Button_SP->text().toStdString(), c.button) << name;
    }
}

TEST(ProgressWindow, HeadersNameTheColumnsAndTheOverallBarFollowsTheBatch)
{
    ShownWindow shown;
    QStringList headers;
    // The labels come in the order they were added to the header, so this checks the order of the
    // columns as well as their names.
    for (const QLabel* label : shown.window.ListHeader->findChildren<QLabel*>())
        headers << label->text();
    EXPECT_EQ(headers, QStringList({ "File", "Format", "Progress", "Time left" }));
    shown.window.RepaintList();
    EXPECT_EQ(shown.window.OverallBar->value(), 0);
    EXPECT_EQ(shown.window.OverallText->text(), QStringLiteral("Overall 0 %"));

    // Task 0 has reached 2 of 8 seconds, which is 25 %. The tick adds one second of elapsed time;
    // one second for a quarter leaves three for the rest, hence 00 : 00 : 03. The widgets change
    // only with RepaintList.
    shown.batch.progress.Progress({ 0, 2'000'000, 8'000'000 }, [](std::int32_t) { return nullptr; });
    shown.batch.progress.Tick();
    shown.window.RepaintList();
    EXPECT_EQ(shown.window.OverallBar->value(), 25);
    EXPECT_EQ(shown.window.OverallText->text(), QStringLiteral("Overall 25 %, time left 00 : 00 : 03"));
}

TEST(ProgressWindow, TimerGrowsElapsedAndRepaints)
{
    ShownWindow shown;
    // Calls the timer's handler directly rather than waiting a second for it. The tooltip checked
    // below is filled from the output folder that painting the list finds.
    shown.window.Timer1Timer();
    EXPECT_EQ(shown.batch.calls.back(), "tick");
    EXPECT_EQ(shown.window.PaintBox2->toolTip(), QStringLiteral("   Output Folder: /out"));
    // One task is far below the 13 rows at which the list starts to scroll.
    EXPECT_FALSE(shown.window.ScrollBox1->isVisible());
}

} // namespace
