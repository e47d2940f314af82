// The check's decisions over scripted answers: what the user sees and what
// the program does for each kind of descriptor.

#include "UpdateHarness.h"

#include "SetupKeys.h"
#include "UpdateServer.h"
#include "UpdateSignature.h"
#include "http/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace tessaly::update;
using tessaly::platform::FakeHttpAnswer;
using tessaly::platform::FakeHttpClient;
using tessaly::platform::HttpFailure;
using tessaly::update::testing::UpdateHarness;

const QUrl kDescriptor("https://up.example/update/kelvo/up.txt");
// Answers are keyed by address, so this must equal kDescriptor's address followed by
// kSignatureEnding.
const QUrl kSignature("https://up.example/update/kelvo/up.txt.sig");

class UpdateCheckTest : public ::testing::Test {
protected:
    UpdateCheckTest()
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        // Each test works in a folder named after itself, so one test's files cannot be mistaken
        // for another's.
        folder = fs::path(root ? root : "/tmp") / "update-check"
            / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A run that was killed may have left its folder behind, and a leftover staging folder
        // would spoil the "nothing staged" checks.
        fs::remove_all(folder);
        harness = std::make_unique<UpdateHarness>(folder, http, kDescriptor);
    }
    ~UpdateCheckTest() override
    {
        // The window and the check go before the folder they work in is removed.
        harness.reset();
        fs::remove_all(folder);
    }

    void Serve(const QUrl& url, const QByteArray& body) { http.answers.insert(url, FakeHttpAnswer::Body(body)); }
    // The descriptor and its signature beside it.
    void ServeSigned(const QByteArray& descriptor, const QByteArray& signature = {})
    {
        Serve(kDescriptor, descriptor);
        // An empty argument means a proper signature by the harness's key. A test of a missing
        // signature must therefore set the answer for kSignature itself.
        Serve(kSignature, signature.isEmpty() ? harness->SignatureOf(descriptor) : signature);
    }
    // An entry for the file at url with the digest of body.
    static QByteArray Entry(const char* url, const QByteArray& body)
    {
        // The digest is taken from the body passed in, not from what is served at url, so a test
        // can serve different bytes to play an altered file.
        Sha256 digest;
        digest.Add(body.constData(), static_cast<std::size_t>(body.size()));
        // Three lines make an entry: the address, a line whose text after its first eight
        // characters is the destination folder (here none), and the digest.
        return QByteArray(url) + "\n12345678\nsha256 " + QByteArray::fromStdString(digest.HexDigest()) + "\n";
    }

    static std::string ReadAll(const fs::path& file)
    {
        std::ostringstream text;
        text << std::ifstream(file, std::ios::binary).rdbuf();
        return text.str();
    }

    fs::path folder;
    FakeHttpClient http;
    std::unique_ptr<UpdateHarness> harness;
};

TEST_F(UpdateCheckTest, SpeaksOnlyFromTheDialog)
{
    // The text in fromDialog is expected only when the user asked for the check; the automatic
    // check must stay silent over the same answers.
    struct Case {
        const char* name;
        std::function<void(FakeHttpClient&)> serve;
        const char* fromDialog;
    };
    const Case cases[] = {
        { "equal version",
            [](FakeHttpClient& h) {
                // The harness runs as version 5.0, so 5.0 is not newer. No signature is served
                // here, yet the expected text is the plain "no updates" one.
                h.answers.insert(kDescriptor, FakeHttpAnswer::Body("5.0\nSame\n<download><end>\n"));
            },
            text::kNoUpdates },
        { "no answer",
            [](FakeHttpClient& h) {
                FakeHttpAnswer answer;
                answer.failure = HttpFailure::Network;
                h.answers.insert(kDescriptor, answer);
            },
            text::kNoConnection },
        { "untrusted certificate",
            [](FakeHttpClient& h) {
                FakeHttpAnswer answer;
                answer.failure = HttpFailure::Tls;
                h.answers.insert(kDescriptor, answer);
            },
            text::kNoConnection },
        { "no Content-Length",
            [](FakeHttpClient& h) {
                // The body offers a newer version, so only the missing length can explain the
                // refusal.
                FakeHttpAnswer answer = FakeHttpAnswer::Body("5.1\nNew\n<download><end>\n");
                answer.head.contentLength.reset();
                h.answers.insert(kDescriptor, answer);
            },
            text::kNoConnection },
        { "error status",
            [](FakeHttpClient& h) {
                FakeHttpAnswer answer = FakeHttpAnswer::Body("5.1\nNew\n<download><end>\n");
                answer.head.status = 404;
                h.answers.insert(kDescriptor, answer);
            },
            text::kNoConnection },
        { "descriptor over 64 KiB",
            [](FakeHttpClient& h) {
                // The 70,000 filler bytes alone pass the limit of 65,536.
                h.answers.insert(
                    kDescriptor, FakeHttpAnswer::Body("5.1\n" + QByteArray(70'000, 'x') + "<download><end>\n"));
            },
            text::kNoConnection },
        { "body longer than announced",
            [](FakeHttpClient& h) {
                FakeHttpAnswer answer = FakeHttpAnswer::Body("5.1\nNew\n<download><end>\n");
                // Four bytes are announced, but the body goes on after "5.1\n".
                answer.head.contentLength = 4;
                h.answers.insert(kDescriptor, answer);
            },
            text::kNoConnection },
        { "entry off the server",
            [this](FakeHttpClient&) {
                // The signature is good and the digest well formed; the foreign host is the only
                // thing wrong with this offer.
                ServeSigned("5.1\nNew\n<download>" + Entry("https://other.example/x", "x") + "<end>\n");
            },
            text::kServerUnavailable },
        { "link that is no web page",
            [this](FakeHttpClient&) { ServeSigned("5.1\nNew\n<link>file:///bin/sh\n<download>"); },
            text::kServerUnavailable },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool fromDialog : { true, false }) {
            // Answers are cleared before each run because the signed cases also leave a signature
            // behind, which the next case must not find.
            http.answers.clear();
            c.serve(http);
            harness->messages.clear();
            harness->Check(fromDialog);
            // Comparing the whole list also catches a second, unexpected message.
            EXPECT_EQ(harness->MessageTexts(), fromDialog ? QStringList { c.fromDialog } : QStringList {});
            EXPECT_FALSE(harness->busyAtEnd);
            EXPECT_TRUE(harness->launcher.started.isEmpty());
            EXPECT_TRUE(harness->shell.opened.isEmpty());
        }
    }
}

TEST_F(UpdateCheckTest, DropsADescriptorWithoutDownloadTagSilently)
{
    Serve(kDescriptor, "5.1\nNew version.\n");
    harness->Check(true);
    // Even a check the user asked for shows nothing here, unlike the failures above, and it must
    // still come to its end.
    EXPECT_TRUE(harness->messages.isEmpty());
    EXPECT_FALSE(harness->check->Running());
}

TEST_F(UpdateCheckTest, OpensTheLinkAfterOkOnly)
{
    ServeSigned("5.1\nSee the new version.\n<link>https://up.example/new.html\n<download>");
    // Refusing every question stands for Cancel on the offer.
    harness->answer = [](const QString&) { return false; };
    harness->Check(true);
    // The second line end comes from the text before the download tag: the character just ahead of
    // that tag is moved from the link to the end of the message.
    EXPECT_EQ(harness->MessageTexts(), QStringList { "See the new version.\n\n" });
    EXPECT_TRUE(harness->shell.opened.isEmpty());

    // Without an answer function the harness says OK to every question. The automatic check then
    // asks and opens the link too, since there is something new to tell.
    harness->answer = nullptr;
    harness->Check(false);
    EXPECT_EQ(harness->shell.opened, QStringList { "https://up.example/new.html" });
    EXPECT_TRUE(harness->launcher.started.isEmpty());
    EXPECT_EQ(http.requested.size(), 4) << "the descriptor and its signature twice, nothing else";
}

TEST_F(UpdateCheckTest, AnOfferWithoutEntriesHandsOverAtOnce)
{
    ServeSigned("5.1\nNew.\n<download><end>\n");
    harness->Check(false);
    // With nothing to download, the offer's message is followed directly by the closing one.
    EXPECT_EQ(harness->MessageTexts(), (QStringList { "New.\n", text::kFinished }));
    // The list for the updater holds only the program's name when no file was staged.
    EXPECT_EQ(ReadAll(harness->stagingFolder / "Update.dat"), "TessalyPro\r\n");
    ASSERT_EQ(harness->launcher.started.size(), 1);
    // The updater gets the path of the list and the number the harness wired into the window, as
    // text.
    EXPECT_EQ(harness->launcher.started[0].arguments,
        (QStringList { QString::fromStdString((harness->stagingFolder / "Update.dat").string()), "4242" }));
    EXPECT_EQ(harness->terminateRequests, 1);
}

TEST_F(UpdateCheckTest, DeclinedOfferDownloadsNothing)
{
    ServeSigned("5.1\nNew.\n<download>" + Entry("https://up.example/a", "new a") + "<end>\n");
    harness->answer = [](const QString&) { return false; };
    harness->Check(true);
    // The two requests are the descriptor and its signature; the offered file is not asked for.
    EXPECT_EQ(http.requested.size(), 2);
    EXPECT_FALSE(fs::exists(harness->stagingFolder));
}

TEST_F(UpdateCheckTest, AnUpdaterThatDoesNotStartLeavesNothingStaged)
{
    ServeSigned("5.1\nNew.\n<download>" + Entry("https://up.example/a", "new a") + "<end>\n");
    Serve(QUrl("https://up.example/a"), "new a");
    harness->launcher.startSucceeds = false;
    harness->Check(true);
    // The closing message comes before the updater is started, so a failed start adds the error
    // after it.
    EXPECT_EQ(harness->MessageTexts(), (QStringList { "New.\n", text::kFinished, text::kDownloadError }));
    EXPECT_FALSE(fs::exists(harness->stagingFolder));
    // The program must keep running when no updater took over.
    EXPECT_EQ(harness->terminateRequests, 0);
}

// Integrity beyond the connection: a descriptor is acted on only with a
// signature by the trusted key, and a file only when its digest is the one
// the descriptor names. Either failure refuses the whole update and stages
// nothing.
TEST_F(UpdateCheckTest, ABadSignatureOrAnAlteredFileRefusesTheWholeUpdate)
{
    // Two files are offered so that a failure at the second also tests the removal of the first.
    const QByteArray offer = "5.1\nNew.\n<download>" + Entry("https://up.example/a", "new a")
        + Entry("https://up.example/b", "new b") + "<end>\n";
    struct Case {
        const char* name;
        std::function<void()> serve;
        QStringList shown;
    };
    const Case cases[] = {
        { "no signature",
            [&] {
                Serve(kDescriptor, offer);
                FakeHttpAnswer missing;
                // Only the signature is missing; the descriptor itself arrives whole.
                missing.head.status = 404;
                http.answers.insert(kSignature, missing);
            },
            { text::kServerUnavailable } },
        { "another key's signature", [&] { ServeSigned(offer, UpdateHarness::ForeignSignatureOf(offer)); },
            { text::kServerUnavailable } },
        { "a signature of other text", [&] { ServeSigned(offer, harness->SignatureOf(offer + "x")); },
            { text::kServerUnavailable } },
        { "garbage for a signature", [&] { ServeSigned(offer, "not hex at all\n"); }, { text::kServerUnavailable } },
        { "an altered descriptor",
            [&] {
                QByteArray altered = offer;
                altered.replace("https://up.example/b", "https://up.example/c");
                // The signature is genuine but belongs to the text before the address was changed,
                // so verification over the altered bytes fails.
                ServeSigned(altered, harness->SignatureOf(offer));
            },
            { text::kServerUnavailable } },
        { "an entry without a digest",
            [&] { ServeSigned("5.1\nNew.\n<download>https://up.example/a\n12345678\n<end>\n"); },
            { text::kServerUnavailable } },
        { "an altered file",
            [&] {
                ServeSigned(offer);
                Serve(QUrl("https://up.example/a"), "new a");
                // File a matches its digest and file b does not. The signature is good, so the
                // user has already seen the offer when the refusal comes, and the fetched a must
                // go as well.
                Serve(QUrl("https://up.example/b"), "evil b");
            },
            { "New.\n", text::kServerUnavailable } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases serve files or signatures that would change the outcome of the next one.
        http.answers.clear();
        c.serve();
        harness->messages.clear();
        harness->Check(true);
        // In the cases where the descriptor itself is refused, the offer's message must not appear
        // at all.
        EXPECT_EQ(harness->MessageTexts(), c.shown);
        EXPECT_FALSE(fs::exists(harness->stagingFolder)) << "nothing staged";
        EXPECT_TRUE(harness->launcher.started.isEmpty());
    }

    // The same offer, signed and served as named, goes through.
    http.answers.clear();
    // This counter-check shows that the refusals above came from the altered parts and not from
    // the offer itself.
    ServeSigned(offer);
    Serve(QUrl("https://up.example/a"), "new a");
    Serve(QUrl("https://up.example/b"), "new b");
    harness->messages.clear();
    harness->Check(true);
    EXPECT_EQ(harness->MessageTexts(), (QStringList { "New.\n", text::kFinished }));
    EXPECT_EQ(ReadAll(harness->stagingFolder / "b"), "new b");
    EXPECT_EQ(harness->launcher.started.size(), 1);
}

TEST(UpdateServer, BuildsTheDescriptorAddressFromTheSetting)
{
    // A bare host gets https, a written scheme and port are kept, and a closing slash is not
    // doubled. Another scheme, a path or a user name gives an empty address, which prints as an
    // empty text.
    const std::pair<const char*, const char*> cases[] = {
        { kDefaultServer, "https://update.tessalypro.example/update/kelvo/up.txt" },
        { "up.example", "https://up.example/update/kelvo/up.txt" },
        { "https://up.example:8443/", "https://up.example:8443/update/kelvo/up.txt" },
        { "http://up.example", "http://up.example/update/kelvo/up.txt" },
        { "ftp://up.example", "" },
        { "https://up.example/other/path", "" },
        { "https://me@up.example", "" },
        { "", "" },
    };
    for (const auto& [setting, url] : cases)
        EXPECT_EQ(DescriptorUrl(setting).toString(), url) << setting;
}

} // namespace
