// A program the launcher starts begins with the stop signals open, though
// the program that starts it keeps them blocked on its threads.

#include "launcher/DetachedLauncher.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// An invalid signal number makes sigismember return -1, which counts as not blocked here.
bool Blocked(const sigset_t& mask, int signal)
{
    return sigismember(&mask, signal) == 1;
}

TEST(DetachedLauncher, AProgramItStartsHearsTheStopSignals)
{
    const char* root = std::getenv("TESSALY_TEST_TMP");
    const fs::path file = fs::path(root ? root : "/tmp") / "launched-signal-mask.txt";
    // A result left by an earlier run would otherwise be read as this one's.
    fs::remove(file);

    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    sigset_t before;
    // Puts this thread in the state the launcher has to undo for the child: both stop signals
    // blocked.
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &stops, &before), 0);

    tessaly::platform::DetachedLauncher launcher;
    // Python reports the mask it was given (a shell would clear it first).
    const std::string script = "import signal, os\n"
                               "blocked = signal.pthread_sigmask(signal.SIG_BLOCK, [])\n"
                               "open('"
        + file.string()
        + ".part', 'w').write(' '.join(str(int(s)) for s in blocked) + ' end')\n"
          "os.rename('"
        + file.string() + ".part', '" + file.string() + "')\n";
    const bool started = launcher.StartDetached("/usr/bin/python3", { "-c", QString::fromStdString(script) });
    sigset_t after;
    // One call restores the test's own mask and reads the one the launcher left, before an
    // assertion can end the test early.
    pthread_sigmask(SIG_SETMASK, &before, &after);
    ASSERT_TRUE(started);
    EXPECT_TRUE(Blocked(after, SIGINT) && Blocked(after, SIGTERM)) << "the starting thread's mask is put back";

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The script writes to a ".part" file and renames it, so once the file exists its content is
    // complete.
    while (!fs::exists(file) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(file);
    std::set<int> blocked;
    std::string word;
    // The closing "end" tells an empty mask from a missing file. " end" leaves the set empty and
    // passes; "2 15 end" gives {2, 15} and fails both checks below; no file leaves word empty and
    // stops at the assertion.
    while (in >> word && word != "end")
        blocked.insert(std::stoi(word));
    ASSERT_EQ(word, "end") << "the started program wrote its mask";
    EXPECT_EQ(blocked.count(SIGINT), 0u) << "SIGINT blocked in the started program";
    EXPECT_EQ(blocked.count(SIGTERM), 0u) << "SIGTERM blocked in the started program";
    fs::remove(file);
}

} // namespace
