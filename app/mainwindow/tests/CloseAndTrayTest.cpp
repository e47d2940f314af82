/*
 * Checks the two ways out of the program, closing the main window and "Exit" in the tray menu,
 * first as bare sequences against recording fakes and then on the started program. The fakes
 * append a word to a log as their steps are called, so a test compares a whole order of steps with
 * one string. A tag marks engines that are shut down, -1 in the fake and WindowClosed on the real
 * encoder, and a second close reads it to leave out the detach and the stop.
 */
#include "ShellFixture.h"

#include "TForm_Convert.h"
#include "mainwindow/CloseSequence.h"
#include "mainwindow/TrayExit.h"

#include <stdexcept>

namespace {

class RecordingCloseSteps : public CloseSteps {
public:
    void FreeChooserBitmap() override { log += "free "; }
    void MutePlayer() override { log += "mute "; }
    bool EnginesShutDown() const override { return tag == -1; }
    void DetachEncoder() override
    {
        log += "detach ";
        // Set before StopEngines is called, so the tag stays -1 even when the stop throws.
        tag = -1;
    }
    void StopEngines() override
    {
        log += "stop ";
        if (stopFails)
            throw std::runtime_error("engine did not stop");
    }
    void Beep() override { log += "beep "; }

    std::string log;
    int tag = 0;
    bool stopFails = false;
};

TEST(CloseSequence, SecondCloseStopsNothingAgain)
{
    RecordingCloseSteps steps;
    RunCloseSequence(steps);
    EXPECT_EQ(steps.log, "free mute detach stop ");
    RunCloseSequence(steps);
    EXPECT_EQ(steps.log, "free mute detach stop free mute ");
}

TEST(CloseSequence, AFailedStopIsOnlyABeep)
{
    RecordingCloseSteps steps;
    steps.stopFails = true;
    RunCloseSequence(steps);
    EXPECT_EQ(steps.log, "free mute detach stop beep ");
    EXPECT_EQ(steps.tag, -1);
}

TEST_F(StartedProgram, ClosingTwiceShutsTheEnginesDownOnce)
{
    Form1().show();
    EXPECT_EQ(Parts().FFVCL.Tag(), tessaly::engine::TFFEncoder::RunMark::Idle);
    Form1().Exit1Click();
    EXPECT_FALSE(Form1().isVisible());
    EXPECT_EQ(Parts().FFVCL.Tag(), tessaly::engine::TFFEncoder::RunMark::WindowClosed);
    // An empty callback: the encoder no longer reports to the closed window.
    EXPECT_FALSE(Parts().FFVCL.OnProgress);
    // Timer_close firing after the window closed runs the close again.
    Form1().Timer_closeTimer();
    EXPECT_EQ(Parts().FFVCL.Tag(), tessaly::engine::TFFEncoder::RunMark::WindowClosed);
}

class FakeConversion : public ConversionControl {
public:
    bool Converting() const override { return converting; }
    void Pause() override { log += "pause "; }
    void Resume() override { log += "resume "; }
    void StopAndCloseProgress() override { log += "stop "; }
    bool converting = true;
    std::string log;
};

TEST(TrayExit, AsksBeforeStoppingARunningConversion)
{
    QWidget owner;
    SkinMessage message(&owner);
    std::vector<QString> asked;
    // The responder captures this by reference, so a new value assigned below is what it returns
    // at the next question.
    MessageAnswer answer = MessageAnswer::Cancel;
    message.SetResponder([&](const QString& text, MessageKind kind, MessageButtons buttons) {
        EXPECT_EQ(kind, MessageKind::Warning);
        EXPECT_EQ(buttons, MessageButtons::OkCancel);
        asked.push_back(text);
        return answer;
    });

    FakeConversion conversion;
    EXPECT_EQ(RunTrayExit(conversion, message), TrayExitOutcome::ConversionResumed);
    EXPECT_EQ(conversion.log, "pause resume ");
    answer = MessageAnswer::Ok;
    conversion.log.clear();
    EXPECT_EQ(RunTrayExit(conversion, message), TrayExitOutcome::ConversionStopped);
    EXPECT_EQ(conversion.log, "pause stop ");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0],
        QStringLiteral("Are you sure to stop converting?\nUnfinished-conversion file in some formats cannot be played "
                       "properly."));

    // With nothing converting there is neither a pause nor a question, and asked keeps the 2
    // entries of the runs above.
    conversion.converting = false;
    conversion.log.clear();
    EXPECT_EQ(RunTrayExit(conversion, message), TrayExitOutcome::CloseMainWindow);
    EXPECT_EQ(conversion.log, "");
    EXPECT_EQ(asked.size(), 2u);
}

TEST_F(StartedProgram, TrayExitWithoutConversionClosesTheMainWindow)
{
    Form1().show();
    Form1().TrayMenu.Exit2->trigger();
    EXPECT_FALSE(Form1().isVisible());
    EXPECT_EQ(Parts().FFVCL.Tag(), tessaly::engine::TFFEncoder::RunMark::WindowClosed);
}

TEST_F(StartedProgram, OpenWindowRestoresFromTheTrayToTheProgressWindow)
{
    // No conversion runs here, yet opening from the tray still brings up the progress window.
    Form1().TrayIcon1.show();
    Form1().OpenWindow1Click();
    EXPECT_FALSE(Form1().TrayIcon1.isVisible());
    EXPECT_TRUE(windows->Form_Convert->isVisible());
    windows->Form_Convert->hide();
}

} // namespace
