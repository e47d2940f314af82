// Claims the instance name given on the command line in the given folder and
// says on standard output whether it was first; the first copy then waits
// for activation requests and reports each one.

#include "instance/LocalInstanceGuard.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    tessaly::platform::LocalInstanceGuard guard(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    if (guard.Claim() == tessaly::platform::InstanceClaim::AlreadyRunning) {
        std::puts(guard.ActivateRunning({}) ? "second" : "unreachable");
        return 0;
    }
    guard.OnActivationRequested([](const QStringList&) {
        std::puts("activation");
        std::fflush(stdout);
    });
    std::puts("first");
    std::fflush(stdout);
    return QCoreApplication::exec();
}
