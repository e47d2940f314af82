// The update's window tests need an application object before the first
// widget, and no proxy from the environment, so nothing leaves the machine.

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    for (const char* name : { "http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY" })
        qunsetenv(name);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
