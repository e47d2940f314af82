#include "TestProgramFolder.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <unistd.h>

namespace {

// Starts the real program twice from a copy of the program folder: the
// second start must hand over to the first and end at once.
TEST(SecondInstance, RealProgramHandsOverToTheRunningCopy)
{
    TestProgramFolder folder("second-instance");
    folder.LinkEngine();
    folder.LinkSdl();
    folder.CopyCatalog();
    const QString executable = QString::fromStdString((folder.path / "TessalyPro").string());
    // A copy, not a link: the program finds its folder through its own file.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TESSALY_EXECUTABLE), executable));
    const QString runtime = QString::fromStdString((folder.path / "runtime").string());
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);

    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(executable);
    ASSERT_TRUE(first.waitForStarted(5000));
    const QString socket = QDir(runtime).filePath(QStringLiteral("Brixel_TessalyPro-%1.socket").arg(::getuid()));
    const QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(socket) && !deadline.hasExpired() && first.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(QFileInfo::exists(socket)) << first.readAllStandardError().toStdString();

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(executable);
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(first.state(), QProcess::Running) << "the first copy must keep running";

    first.terminate();
    if (!first.waitForFinished(5000)) {
        first.kill();
        first.waitForFinished(5000);
    }
}

} // namespace
