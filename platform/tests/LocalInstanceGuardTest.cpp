/*
 * Checks that one instance name in one folder has a single holder, and that later claimants can
 * pass their files to it. Two guards in this process cover the plain hand-over and release; a
 * separate probe program covers what needs a second process or a crash. Requests reach a guard's
 * callback through the Qt event loop, so the tests turn it with WaitFor before they look at the
 * results.
 */
#include "instance/LocalInstanceGuard.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <cstdlib>

namespace {

using tessaly::platform::InstanceClaim;
using tessaly::platform::LocalInstanceGuard;

// Gives each test an empty folder named after it, so that a lock or socket left by one test cannot
// decide the claim of another.
class LocalInstanceGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        folder = QDir(QString::fromLocal8Bit(root ? root : "/tmp"))
                     .filePath(QStringLiteral("instance-guard/")
                         + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run may have left when it ended before TearDown.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    void TearDown() override { QDir(folder).removeRecursively(); }

    // Runs the event loop until the condition holds or two seconds pass.
    template <typename Condition> static bool WaitFor(Condition condition)
    {
        const QDeadlineTimer deadline(2000);
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asks once more, so a condition that came true in the last turn still counts after the
        // deadline.
        return condition();
    }

    QString folder;
};

TEST_F(LocalInstanceGuardTest, SecondClaimHandsItsFilesToTheFirst)
{
    LocalInstanceGuard first(QStringLiteral("Probe"), folder);
    ASSERT_EQ(first.Claim(), InstanceClaim::First);
    QList<QStringList> activations;
    first.OnActivationRequested([&activations](const QStringList& files) { activations << files; });

    // Names a line-based request could break: blanks, quotes, a leading
    // dash, line breaks, percent signs, the request words themselves.
    const QStringList files { QStringLiteral("/media/a b.mp4"), QStringLiteral("/m/\"q\" 'x'.mkv"),
        QStringLiteral("/m/-x.avi"), QStringLiteral("/m/two\nlines\r.wav"), QStringLiteral("/m/100%25 %.mp3"),
        QStringLiteral("/m/activate\nopen x"), QStringLiteral("/m/\u00e9t\u00e9 \u97f3.mp4") };
    LocalInstanceGuard second(QStringLiteral("Probe"), folder);
    ASSERT_EQ(second.Claim(), InstanceClaim::AlreadyRunning);
    EXPECT_TRUE(second.ActivateRunning(files));
    // A request without files must still arrive, as an empty list; that makes two activations in
    // all, in the order sent.
    EXPECT_TRUE(second.ActivateRunning({}));
    ASSERT_TRUE(WaitFor([&] { return activations.size() == 2; }));
    EXPECT_EQ(activations[0], files);
    EXPECT_EQ(activations[1], QStringList());

    // Another name is free.
    EXPECT_EQ(LocalInstanceGuard(QStringLiteral("Other"), folder).Claim(), InstanceClaim::First);
}

TEST_F(LocalInstanceGuardTest, ReleasedWhenTheGuardEnds)
{
    {
        // The inner scope destroys the first guard, which alone must free the name for the next
        // claim.
        LocalInstanceGuard first(QStringLiteral("Probe"), folder);
        ASSERT_EQ(first.Claim(), InstanceClaim::First);
    }
    LocalInstanceGuard next(QStringLiteral("Probe"), folder);
    EXPECT_EQ(next.Claim(), InstanceClaim::First);
}

TEST_F(LocalInstanceGuardTest, ACrashedCopyNeverBlocksTheNextStart)
{
    QProcess crashed;
    crashed.start(QStringLiteral(INSTANCE_GUARD_PROBE), { QStringLiteral("Probe"), folder });
    // The probe prints "first" only after its claim succeeded, so from this line on it holds the
    // name.
    ASSERT_TRUE(crashed.waitForReadyRead(5000));
    ASSERT_EQ(crashed.readLine().trimmed(), "first");

    // While it runs, a second process hands over to it and ends.
    QProcess second;
    second.start(QStringLiteral(INSTANCE_GUARD_PROBE), { QStringLiteral("Probe"), folder });
    ASSERT_TRUE(second.waitForFinished(5000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardOutput().trimmed(), "second");
    ASSERT_TRUE(crashed.waitForReadyRead(5000));
    EXPECT_EQ(crashed.readLine().trimmed(), "activation");

    // On Unix this is SIGKILL: the probe's guard gets no chance to clean up, which is how its
    // files come to be left behind.
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(5000));
    LocalInstanceGuard next(QStringLiteral("Probe"), folder);
    // Without both leftovers the claim below would prove nothing about a crash.
    ASSERT_TRUE(QFileInfo::exists(next.LockPath()));
    ASSERT_TRUE(QFileInfo::exists(next.SocketPath()));

    ASSERT_EQ(next.Claim(), InstanceClaim::First);
    int activations = 0;
    next.OnActivationRequested([&activations](const QStringList&) { ++activations; });
    // Winning the claim is not enough: the new holder must also be reachable where the dead one's
    // socket file lay.
    LocalInstanceGuard later(QStringLiteral("Probe"), folder);
    ASSERT_EQ(later.Claim(), InstanceClaim::AlreadyRunning);
    EXPECT_TRUE(later.ActivateRunning({}));
    EXPECT_TRUE(WaitFor([&] { return activations == 1; }));
}

} // namespace

int main(int argc, char* argv[])
{
    // The event loop and QProcess need the application object before the first test runs.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
