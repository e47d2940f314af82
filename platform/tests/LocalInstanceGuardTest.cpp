/*
 * Checks how LocalInstanceGuard lets one running copy hold a name in a folder and take file lists
 * from later copies. The guards of both roles live in this process, except in the crash case,
 * which starts separate probe processes so that one can be killed. A guard calls Claim first: the
 * answer First leads to waiting for activations, AlreadyRunning to sending them. Requests arrive
 * through the Qt event loop, so a test runs it with WaitFor before it looks at what was received.
 */
#include "instance/LocalInstanceGuard.h"
#include "tessaly/common/PathBytes.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdlib>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using tessaly::platform::InstanceClaim;
using tessaly::platform::LocalInstanceGuard;

// Gives a test an empty folder that passes IsPrivateFolder. In a folder open to others Claim
// answers First without guarding, so the hand-over cases would fail there.
class LocalInstanceGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        // The running test's name is the last path part, for example
        // /tmp/instance-guard/ReleasedWhenTheGuardEnds, so cases do not meet each other's lock and
        // socket.
        folder = QDir(QString::fromLocal8Bit(root ? root : "/tmp"))
                     .filePath(QStringLiteral("instance-guard/")
                         + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was aborted skips TearDown, so its leftovers are removed before the folder is
        // made.
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        // mkpath leaves the mode to the umask; the guard wants a folder closed to group and
        // others.
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    void TearDown() override { QDir(folder).removeRecursively(); }

    // Runs the event loop until the condition holds or two seconds pass.
    template <typename Condition> static bool WaitFor(Condition condition)
    {
        const QDeadlineTimer deadline(2000);
        // The condition is tested before events are handled, so one that already holds returns at
        // once.
        while (!condition() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Asked once more, so that an event handled just as the time ran out still counts.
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
        QStringLiteral("/m/activate\nopen x"), QStringLiteral("/m/\u00e9t\u00e9 \u97f3.mp4"),
        // A name that is not UTF-8, as the file list carries it.
        QString::fromStdU16String(tessaly::PathBytesToText("/m/bad\xff\xfename.mp4")) };
    LocalInstanceGuard second(QStringLiteral("Probe"), folder);
    ASSERT_EQ(second.Claim(), InstanceClaim::AlreadyRunning);
    EXPECT_TRUE(second.ActivateRunning(files));
    // A request without files is still a request: it must reach the handler as an empty list and
    // not be dropped.
    EXPECT_TRUE(second.ActivateRunning({}));
    ASSERT_TRUE(WaitFor([&] { return activations.size() == 2; }));
    // The two requests must also arrive in the order they were sent.
    EXPECT_EQ(activations[0], files);
    EXPECT_EQ(activations[1], QStringList());

    // Another name is free.
    EXPECT_EQ(LocalInstanceGuard(QStringLiteral("Other"), folder).Claim(), InstanceClaim::First);
}

TEST_F(LocalInstanceGuardTest, ReleasedWhenTheGuardEnds)
{
    {
        // The inner block ends this guard before the next one claims the same name in the same
        // folder.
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
    // The probe's first line shows that its claim is done; without this wait the second process
    // could win the name.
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

    // On Unix this is SIGKILL: no destructor runs in the probe, so its lock and socket files stay
    // behind.
    crashed.kill();
    ASSERT_TRUE(crashed.waitForFinished(5000));
    LocalInstanceGuard next(QStringLiteral("Probe"), folder);
    // Looked at before Claim, so the files found are the dead process's; the claim below must
    // succeed in spite of them.
    ASSERT_TRUE(QFileInfo::exists(next.LockPath()));
    ASSERT_TRUE(QFileInfo::exists(next.SocketPath()));

    ASSERT_EQ(next.Claim(), InstanceClaim::First);
    int activations = 0;
    // Winning the claim is not enough: the new holder must also be reachable at the socket path
    // the dead one left.
    next.OnActivationRequested([&activations](const QStringList&) { ++activations; });
    LocalInstanceGuard later(QStringLiteral("Probe"), folder);
    ASSERT_EQ(later.Claim(), InstanceClaim::AlreadyRunning);
    EXPECT_TRUE(later.ActivateRunning({}));
    EXPECT_TRUE(WaitFor([&] { return activations == 1; }));
}

TEST_F(LocalInstanceGuardTest, OnlyAPrivateFolderOfTheUserIsUsed)
{
    const QString open = QDir(folder).filePath(QStringLiteral("open"));
    // Made with the umask's mode, so the case needs a umask that leaves others some access, such
    // as 022.
    ASSERT_TRUE(QDir().mkpath(open));
    const QString linked = QDir(folder).filePath(QStringLiteral("linked"));
    // The link leads to the folder that passes on its own, so a refusal can come just from its
    // being a link.
    ASSERT_TRUE(QFile::link(folder, linked));
    EXPECT_TRUE(LocalInstanceGuard::IsPrivateFolder(folder));
    EXPECT_FALSE(LocalInstanceGuard::IsPrivateFolder(open)) << "readable by others";
    EXPECT_FALSE(LocalInstanceGuard::IsPrivateFolder(linked)) << "a link";
    EXPECT_FALSE(LocalInstanceGuard::IsPrivateFolder(QDir(folder).filePath(QStringLiteral("missing"))));

    // In a folder others can reach nothing is guarded or handed over.
    LocalInstanceGuard first(QStringLiteral("Probe"), open);
    // Both guards get First here, since neither holds anything; a copy still starts, but without
    // the hand-over.
    EXPECT_EQ(first.Claim(), InstanceClaim::First);
    LocalInstanceGuard second(QStringLiteral("Probe"), open);
    EXPECT_EQ(second.Claim(), InstanceClaim::First);
    EXPECT_FALSE(second.ActivateRunning({ QStringLiteral("/m/a.mp4") }));
    EXPECT_FALSE(QFileInfo::exists(second.LockPath()));
}

// The peer's credentials decide: the real reader on a socket pair sees this
// process, and a connection from another user (a faked credential) hands
// over nothing, in either direction.
TEST_F(LocalInstanceGuardTest, AnotherUsersConnectionIsRefused)
{
    int pair[2] = { -1, -1 };
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_EQ(LocalInstanceGuard::PeerUidOf(pair[0]), std::optional<uid_t>(::getuid()));
    ::close(pair[0]);
    ::close(pair[1]);
    EXPECT_EQ(LocalInstanceGuard::PeerUidOf(-1), std::nullopt);

    // Ignores the descriptor and reports a foreign user: with uid 1000 a peer reads as 1001.
    const auto stranger = [](int) { return std::optional<uid_t>(::getuid() + 1); };
    LocalInstanceGuard first(QStringLiteral("Probe"), folder, stranger);
    ASSERT_EQ(first.Claim(), InstanceClaim::First);
    int activations = 0;
    first.OnActivationRequested([&activations](const QStringList&) { ++activations; });
    LocalInstanceGuard second(QStringLiteral("Probe"), folder);
    ASSERT_EQ(second.Claim(), InstanceClaim::AlreadyRunning);
    // The sender reads real credentials and the receiver faked ones, so the refusal is the
    // receiver's. The result is left open; what counts is that no handler runs.
    second.ActivateRunning({ QStringLiteral("/m/a.mp4") });
    // When nothing arrives this takes the full two seconds, which gives a wrongly accepted request
    // time to show up.
    WaitFor([&] { return activations > 0; });
    EXPECT_EQ(activations, 0);

    // A later start that finds a stranger at the socket sends nothing.
    LocalInstanceGuard trusting(QStringLiteral("Other"), folder);
    ASSERT_EQ(trusting.Claim(), InstanceClaim::First);
    int received = 0;
    trusting.OnActivationRequested([&received](const QStringList&) { ++received; });
    // The roles are swapped: now the sender has the faked reader and must hold its files back.
    LocalInstanceGuard wary(QStringLiteral("Other"), folder, stranger);
    ASSERT_EQ(wary.Claim(), InstanceClaim::AlreadyRunning);
    EXPECT_FALSE(wary.ActivateRunning({ QStringLiteral("/m/a.mp4") }));
    WaitFor([&] { return received > 0; });
    EXPECT_EQ(received, 0);
}

} // namespace

int main(int argc, char* argv[])
{
    // Qt's event loop, which WaitFor runs, needs the application object to exist before the tests
    // start and to outlive them.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
