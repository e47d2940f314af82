#include "SplashFade.h"
#include "TLOGO_FLASH.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <vector>

namespace {

// Ticks until the fade timer stops, collecting the alpha of every tick.
std::vector<int> TickWhileFading(SplashFade& fade)
{
    std::vector<int> alphas;
    while (fade.FadeTimerRunning() && alphas.size() < 100) {
        fade.Tick();
        if (fade.FadeTimerRunning() || fade.Closed())
            alphas.push_back(fade.Alpha());
    }
    return alphas;
}

std::vector<int> Levels(int from, int to, int step)
{
    std::vector<int> levels;
    for (int level = from; step > 0 ? level <= to : level >= to; level += step)
        levels.push_back(level);
    return levels;
}

TEST(SplashFade, FadesInHoldsAndFadesOutWithoutClicks)
{
    SplashFade fade;
    fade.Show();
    EXPECT_EQ(TickWhileFading(fade), Levels(0, 255, 15)); // eighteen ticks
    EXPECT_TRUE(fade.HoldTimerRunning());
    EXPECT_EQ(fade.Level(), 255);
    EXPECT_EQ(fade.Alpha(), 255);
    EXPECT_FALSE(fade.Closed());

    fade.HoldElapsed();
    EXPECT_TRUE(fade.FadingOut());
    EXPECT_FALSE(fade.HoldTimerRunning());
    EXPECT_EQ(TickWhileFading(fade), Levels(255, 5, -10));
    EXPECT_TRUE(fade.Closed());
    EXPECT_FALSE(fade.FadeTimerRunning() || fade.HoldTimerRunning());
}

TEST(SplashFade, ClicksShortenTheFadeInAndTheHoldOnly)
{
    // A click during the fade-in: full opacity at once, then the hold; the
    // release of the same click starts the fade-out.
    SplashFade fade;
    fade.Show();
    fade.Tick();
    fade.Tick();
    fade.Click();
    EXPECT_EQ(fade.Alpha(), 255);
    EXPECT_FALSE(fade.FadeTimerRunning());
    EXPECT_TRUE(fade.HoldTimerRunning());
    fade.Click();
    EXPECT_TRUE(fade.FadingOut());
    EXPECT_TRUE(fade.FadeTimerRunning());

    // Clicks during the fade-out change nothing.
    fade.Tick();
    fade.Tick();
    const int level = fade.Level();
    fade.Click();
    fade.Click();
    EXPECT_EQ(fade.Level(), level);
    EXPECT_EQ(TickWhileFading(fade), Levels(235, 5, -10));
    EXPECT_TRUE(fade.Closed());

    // Before it is shown, neither timer runs and a click does nothing.
    SplashFade idle;
    idle.Click();
    EXPECT_FALSE(idle.FadeTimerRunning() || idle.HoldTimerRunning());
    EXPECT_EQ(idle.Alpha(), 0);
}

TEST(Splash, ModalWithHourglassUntilItClosesItself)
{
    TLOGO_FLASH splash(QStringLiteral("no-logo.png"));
    EXPECT_EQ(splash.size(), QSize(450, 227));
    EXPECT_TRUE(splash.windowFlags().testFlag(Qt::FramelessWindowHint));

    bool hourglassWhileShown = false;
    bool opacityRose = false;
    bool fadingOutAfterTheClick = false;
    // Once the fade-in has begun, however long a loaded machine takes to
    // get there.
    QElapsedTimer clock;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &splash, [&] {
        opacityRose = splash.windowOpacity() > 0.0;
        if (!opacityRose && clock.elapsed() < 10000)
            return;
        watch.stop();
        hourglassWhileShown
            = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // Press skips the fade-in, release starts the fade-out.
        QTest::mousePress(&splash, Qt::LeftButton);
        QTest::mouseRelease(&splash, Qt::LeftButton);
        fadingOutAfterTheClick = splash.Fade().FadingOut();
    });
    clock.start();
    watch.start(10);
    splash.exec();
    EXPECT_TRUE(hourglassWhileShown);
    EXPECT_TRUE(opacityRose);
    // Straight to the fade-out, not the hold of an unclicked splash.
    EXPECT_TRUE(fadingOutAfterTheClick);
    EXPECT_TRUE(splash.Fade().Closed());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
