// The whole update against a loopback HTTPS server with a throw-away
// authority: real TLS, real time-outs, real files.

#include "UpdateHarness.h"

#include "IniFile.h"
#include "SetupKeys.h"
#include "UpdateServer.h"
#include "UpdateSignature.h"
#include "http/QtHttpClient.h"
#include "support/LoopbackHttpsServer.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace tessaly::update;
using tessaly::platform::QtHttpClient;
using tessaly::testing::LoopbackHttpsServer;
using tessaly::update::testing::UpdateHarness;

fs::path SuiteFolder()
{
    const char* root = std::getenv("TESSALY_TEST_TMP");
    return fs::path(root ? root : "/tmp") / "update-loopback";
}

std::string ReadAll(const fs::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// Every file under folder, relative to it.
std::set<fs::path> Listing(const fs::path& folder)
{
    std::set<fs::path> files;
    // Folders are listed as well as files, so even an empty new folder shows up as a difference.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        files.insert(entry.path().lexically_relative(folder));
    return files;
}

// One server serves the whole suite, while each test has its own client, harness and program
// folder. Published files stay on the server between tests.
class UpdateLoopbackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        fs::remove_all(SuiteFolder());
        // The folder for the descriptor and the server's root must exist before the server starts
        // on them.
        fs::create_directories(SuiteFolder() / "www" / "update" / "kelvo");
        server = new LoopbackHttpsServer(SuiteFolder() / "www", SuiteFolder() / "keys");
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
        fs::remove_all(SuiteFolder());
    }

    UpdateLoopbackTest()
        : folder(SuiteFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name())
        // Short enough for the silent server's case, long enough for a TLS
        // handshake on a busy machine.
        , client({ 2s, 2s })
    {
        fs::remove_all(folder);
        // Without this the client would refuse the server's certificate, as the throw-away
        // authority is in no system store.
        client.TrustAlsoForTesting(server->Authority());
        harness = std::make_unique<UpdateHarness>(folder, client, server->Url(kDescriptorPath));
    }
    ~UpdateLoopbackTest() override
    {
        // The harness holds a reference to the client, so it must go first.
        harness.reset();
        fs::remove_all(folder);
    }

    static void Publish(const std::string& path, const std::string& body)
    {
        const fs::path file = SuiteFolder() / "www" / path;
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before anything is requested.
        std::ofstream(file, std::ios::binary) << body;
    }

    // A descriptor offering the entries (address path, destination line),
    // each with the digest of the file published for it, and signed.
    void Offer(const std::vector<std::pair<std::string, std::string>>& entries)
    {
        std::string text = "5.1\nVersion 5.1 is here.\n<download>";
        // A path starting with "http" is a whole address and is used unchanged, which lets a test
        // offer a wrong scheme; other paths get the server's address in front.
        for (const auto& [path, destination] : entries)
            text += (path.starts_with("http") ? path
                                              : server->Url(QString::fromStdString(path)).toString().toStdString())
                + "\n" + destination + "\nsha256 " + DigestOfPublished(path) + "\n";
        text += "<end>\n";
        // The leading slash is skipped because joining an absolute path to a folder would drop the
        // folder and write outside the server's root.
        Publish(kDescriptorPath + 1, text);
        // The signature covers the same text that was just published; both must change together.
        Publish(std::string(kDescriptorPath + 1) + ".sig",
            harness->SignatureOf(QByteArray::fromStdString(text)).toStdString());
    }

    // The server's paths "/short/...", "/slow/..." and the like serve the
    // file after the first folder.
    static std::string DigestOfPublished(const std::string& path)
    {
        // "/short/files/short.bin" becomes "/files/short.bin", and a whole address is cut the same
        // way. A path without "/files/", such as "/hang/x.bin", is kept as it is.
        std::string file = path.substr(path.find("/files/") == std::string::npos ? 0 : path.find("/files/"));
        std::ifstream in(SuiteFolder() / "www" / file.substr(1), std::ios::binary);
        // A file that was not published reads as empty. Its digest is still 64 valid digits, so
        // the offer is accepted and the failure comes at the download, where the tests want it.
        const std::string body((std::istreambuf_iterator<char>(in)), {});
        tessaly::update::Sha256 digest;
        digest.Add(body.data(), body.size());
        return digest.HexDigest();
    }

    // Stands for a run that left no trace: no staged files, no updater started and no request to
    // end the program.
    void ExpectNothingStaged()
    {
        EXPECT_FALSE(fs::exists(harness->stagingFolder));
        EXPECT_TRUE(harness->launcher.started.isEmpty());
        EXPECT_EQ(harness->terminateRequests, 0);
    }

    inline static LoopbackHttpsServer* server = nullptr;
    fs::path folder;
    QtHttpClient client;
    std::unique_ptr<UpdateHarness> harness;
};

TEST_F(UpdateLoopbackTest, TwoFilesAreStagedAndHandedToTheUpdater)
{
    ASSERT_TRUE(server->started());
    Publish("files/TessalyPro", "new program");
    Publish("files/oldfilm.dat", std::string(5000, 'f'));
    // The same name is offered as a download, so this file would show if the update wrote over the
    // running program instead of staging.
    std::ofstream(harness->programFolder / "TessalyPro") << "running program";
    Offer({ { "/files/TessalyPro", "12345678" }, { "/files/oldfilm.dat", "12345678\\data" } });

    harness->Check(true);

    EXPECT_EQ(harness->MessageTexts(), (QStringList { "Version 5.1 is here.\n", text::kFinished }));
    const fs::path staging = harness->stagingFolder;
    EXPECT_EQ(ReadAll(staging / "TessalyPro"), "new program");
    EXPECT_EQ(ReadAll(staging / "data" / "oldfilm.dat"), std::string(5000, 'f'));
    EXPECT_EQ(ReadAll(harness->programFolder / "TessalyPro"), "running program") << "the running program is untouched";
    // The list starts with the program's name, followed by the full path of each staged file in
    // the order of the offer, every line ending in a carriage return and line feed.
    EXPECT_EQ(ReadAll(staging / "Update.dat"),
        "TessalyPro\r\n" + (staging / "TessalyPro").string() + "\r\n" + (staging / "data" / "oldfilm.dat").string()
            + "\r\n");
    const tessaly::settings::IniFile setup(harness->programFolder / "Setup.ini");
    // The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(setup.ReadInteger("Setup", tessaly::settings::setup::kDateCount, -1), 0);
    // The date comes from the fixed clock the harness gives the window, so it does not depend on
    // the day of the run.
    EXPECT_EQ(setup.ReadString("Setup", tessaly::settings::setup::kDate, ""), "2026-12-15");
    ASSERT_EQ(harness->launcher.started.size(), 1);
    EXPECT_EQ(
        harness->launcher.started[0].program, QString::fromStdString((harness->programFolder / "Upgrade").string()));
    EXPECT_EQ(harness->terminateRequests, 1);
}

TEST_F(UpdateLoopbackTest, CancelBeforeDataClosesWithoutAsking)
{
    ASSERT_TRUE(server->started());
    // Nothing is published at this path; the digest of an empty text is enough to get the offer
    // accepted.
    Offer({ { "/hang/TessalyPro", "12345678" } });
    // Once the file's request waits at the server (after the window's
    // 500 ms start; later on a loaded machine), before any data came.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [this, &poll] {
        if (server->Requested().contains("/hang/TessalyPro")) {
            // Stopping the timer first makes sure Cancel is clicked once only.
            poll.stop();
            harness->window->Button_CancelClick();
        }
    });
    poll.start(20);
    harness->Check(true);
    // The question whether to leave must not appear while no data has arrived.
    EXPECT_EQ(harness->MessageTexts(), QStringList { "Version 5.1 is here.\n" });
    EXPECT_TRUE(server->Requested().contains("/hang/TessalyPro"));
    ExpectNothingStaged();
}

TEST_F(UpdateLoopbackTest, CancelAfterDataAsksAndRemovesTheStagedFiles)
{
    ASSERT_TRUE(server->started());
    Publish("files/first.bin", "first");
    // The file is served slowly and is large enough to leave time for two clicks on Cancel during
    // its download.
    Publish("files/big.bin", std::string(64 * 1024, 'b'));
    Offer({ { "/files/first.bin", "12345678" }, { "/slow/files/big.bin", "12345678" } });
    int questions = 0;
    harness->answer = [&](const QString& text) {
        // The offer itself is also a question; it gets OK and is not counted.
        if (text != text::kSureToExit)
            return true;
        // The first answer keeps the download going, the second stops it.
        return ++questions > 1;
    };
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // At "[2/2]" the first file is already staged and the second has begun to arrive. The
        // timer keeps running, so after the first refusal the next tick clicks Cancel again.
        if (harness->window->Gauge1.value() > 0 && harness->window->Label1.text() == "[2/2]")
            harness->window->Button_CancelClick();
    });
    poll.start(100);
    harness->Check(true);
    // Exactly two questions show that the download went on after the first and ended at the
    // second.
    EXPECT_EQ(questions, 2);
    ExpectNothingStaged();
}

TEST_F(UpdateLoopbackTest, DownloadFailuresLeaveNothingStaged)
{
    ASSERT_TRUE(server->started());
    Publish("files/first.bin", "first");
    Publish("files/short.bin", "only part");
    Publish("files/huge.bin", "x");
    // The announced but incomplete file is a download error, while a bad answer or none at all
    // counts as no connection.
    const struct {
        const char* name;
        const char* path;
        const char* message;
    } cases[] = {
        { "short file", "/short/files/short.bin", text::kDownloadError },
        { "404 without Content-Length", "/nolength/x.bin", text::kNoConnection },
        { "silent server", "/hang/x.bin", text::kNoConnection },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        harness->messages.clear();
        // The first file always arrives, so each failure happens with something already staged
        // that must be removed.
        Offer({ { "/files/first.bin", "12345678" }, { c.path, "12345678" } });
        // This is the automatic check, yet the failure is shown: once the user has accepted an
        // offer, its outcome is no longer kept silent.
        harness->Check(false);
        EXPECT_EQ(harness->MessageTexts(), (QStringList { "Version 5.1 is here.\n", c.message }));
        ExpectNothingStaged();
    }
}

TEST_F(UpdateLoopbackTest, RefusedOffersWriteNothing)
{
    ASSERT_TRUE(server->started());
    Publish("files/x", "x");
    // The state before the runs, so that a stray file or folder anywhere under the program folder
    // is noticed.
    const auto before = Listing(harness->programFolder);
    // The third address is whole and differs from a good one only in its scheme; its digest is
    // still that of the published file.
    const std::pair<const char*, std::pair<std::string, std::string>> cases[] = {
        { "parent folders", { "/files/x", "12345678../../x" } },
        { "absolute folder", { "/files/x", "12345678/etc/x" } },
        { "plain http", { server->Url("/files/x").toString().replace("https:", "http:").toStdString(), "12345678" } },
    };
    for (const auto& [name, entry] : cases) {
        SCOPED_TRACE(name);
        harness->messages.clear();
        Offer({ entry });
        harness->Check(true);
        // The offer's own message is missing from the list because the entries are judged before
        // the user is asked.
        EXPECT_EQ(harness->MessageTexts(), QStringList { text::kServerUnavailable });
        ExpectNothingStaged();
        EXPECT_EQ(Listing(harness->programFolder), before);
    }
    // Not one of the refused offers led to a request for the file.
    EXPECT_FALSE(server->Requested().contains("/files/x"));
}

TEST_F(UpdateLoopbackTest, AServerOutsideTheTrustedStoreIsRefused)
{
    ASSERT_TRUE(server->started());
    // The offer is valid and has no entries, so the certificate is the only obstacle.
    Offer({});
    // This client is not told about the test's authority, unlike the fixture's.
    QtHttpClient untrusting;
    UpdateHarness plain(folder / "untrusted", untrusting, server->Url(kDescriptorPath));
    plain.Check(true);
    EXPECT_EQ(plain.MessageTexts(), QStringList { text::kNoConnection });
    plain.messages.clear();
    // The same failure again without the dialog, which must pass in silence.
    plain.Check(false);
    EXPECT_TRUE(plain.messages.isEmpty()) << "the automatic check shows no TLS or network message";
}

TEST_F(UpdateLoopbackTest, ASilentServerTimesOutWhileTheLoopRuns)
{
    ASSERT_TRUE(server->started());
    // The descriptor's own address is one the server does not answer, so the client's limit of two
    // seconds ends the wait.
    UpdateHarness silent(folder / "silent", client, server->Url("/hang/up.txt"));
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(20);
    silent.Check(true);
    EXPECT_EQ(silent.MessageTexts(), QStringList { text::kNoConnection });
    // About 100 ticks of 20 ms fit into two seconds; asking for 10 leaves room for a busy machine,
    // while a blocked loop would give almost none.
    EXPECT_GE(ticks, 10) << "the event loop kept running while the check waited";
    EXPECT_FALSE(silent.busyAtEnd);
}

} // namespace
