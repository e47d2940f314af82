/*
 * Runs QtHttpClient against a real HTTPS server on the loopback address, one server for each test.
 * Fetch starts a request, turns the event loop until the done handler has run and returns what the
 * handlers collected. A test has to add the server's throw-away authority to its client first; the
 * one that leaves this out expects the TLS failure.
 */
#include "http/QtHttpClient.h"

#include "support/LoopbackHttpsServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using tessaly::platform::HttpFailure;
using tessaly::platform::HttpHead;
using tessaly::platform::HttpRequest;
using tessaly::platform::QtHttpClient;
using tessaly::testing::LoopbackHttpsServer;

// What one request delivered.
struct Received {
    std::optional<HttpHead> head;
    QByteArray body;
    bool done = false;
    // Empty after a request that succeeded, but also before done is set, so the tests check done
    // first.
    std::optional<HttpFailure> failure;
};

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest()
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        folder = fs::path(root ? root : "/tmp") / "http-client";
        fs::remove_all(folder);
        fs::create_directories(folder / "www");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the server starts.
        std::ofstream(folder / "www" / "hello.txt") << "hello over TLS";
        server = std::make_unique<LoopbackHttpsServer>(folder / "www", folder / "keys");
    }
    ~HttpClientTest() override
    {
        // Ends the server process before the folder it serves is removed.
        server.reset();
        fs::remove_all(folder);
    }

    // Runs one request to its end (or 10 s) and counts the event-loop turns
    // a 20 ms timer got meanwhile, the sign of a loop that was never blocked.
    Received Fetch(QtHttpClient& client, const QString& path, int* ticks = nullptr)
    {
        Received received;
        QTimer ticker;
        int count = 0;
        QObject::connect(&ticker, &QTimer::timeout, [&] { ++count; });
        ticker.start(20);
        // The handlers write to the locals above by reference; request is declared after them and
        // so is destroyed before they are.
        std::unique_ptr<HttpRequest> request = client.Get(server->Url(path),
            { [&](const HttpHead& head) { received.head = head; },
                [&](const QByteArray& piece) { received.body += piece; },
                [&](std::optional<HttpFailure> failure) {
                    received.done = true;
                    received.failure = failure;
                } });
        QElapsedTimer clock;
        clock.start();
        // When the 10 s run out, done stays false and the caller's check on it fails.
        while (!received.done && clock.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (ticks)
            *ticks = count;
        return received;
    }

    fs::path folder;
    std::unique_ptr<LoopbackHttpsServer> server;
};

TEST_F(HttpClientTest, FetchesOverVerifiedTls)
{
    ASSERT_TRUE(server->started());
    QtHttpClient client;
    client.TrustAlsoForTesting(server->Authority());
    const Received received = Fetch(client, "/hello.txt");
    ASSERT_TRUE(received.done);
    EXPECT_FALSE(received.failure);
    ASSERT_TRUE(received.head);
    EXPECT_EQ(received.head->status, 200);
    // "hello over TLS" is 5 + 1 + 4 + 1 + 3 = 14 bytes, written without a line break.
    EXPECT_EQ(received.head->contentLength, 14);
    EXPECT_EQ(received.body, "hello over TLS");
}

TEST_F(HttpClientTest, RefusesACertificateOutsideTheTrustedStore)
{
    ASSERT_TRUE(server->started());
    QtHttpClient client;
    // The authority is not added here, so the chain ends in a certificate the client does not
    // know. The request must fail before any of the body is handed over.
    const Received received = Fetch(client, "/hello.txt");
    ASSERT_TRUE(received.done);
    EXPECT_EQ(received.failure, HttpFailure::Tls);
    EXPECT_TRUE(received.body.isEmpty());
}

TEST_F(HttpClientTest, GivesAnErrorStatusWithoutLength)
{
    ASSERT_TRUE(server->started());
    QtHttpClient client;
    client.TrustAlsoForTesting(server->Authority());
    const Received received = Fetch(client, "/nolength/x");
    ASSERT_TRUE(received.done);
    ASSERT_TRUE(received.head);
    EXPECT_EQ(received.head->status, 404);
    // A missing length must show as an empty optional, not as 0, which would mean an empty body.
    EXPECT_FALSE(received.head->contentLength);
}

TEST_F(HttpClientTest, TimesOutASilentServerWithoutBlockingTheLoop)
{
    ASSERT_TRUE(server->started());
    // Short limits keep the test quick; the server leaves this path unanswered.
    QtHttpClient client({ 300ms, 300ms });
    client.TrustAlsoForTesting(server->Authority());
    int ticks = 0;
    const Received received = Fetch(client, "/hang/x", &ticks);
    ASSERT_TRUE(received.done);
    EXPECT_EQ(received.failure, HttpFailure::Timeout);
    // In 300 ms a 20 ms timer can fire about 15 times; asking for 5 leaves room for a busy
    // machine, while a blocked loop would give hardly any.
    EXPECT_GE(ticks, 5) << "the event loop kept running while the request waited";
}

TEST_F(HttpClientTest, AbortInAHandlerEndsTheRequestQuietly)
{
    ASSERT_TRUE(server->started());
    QtHttpClient client;
    client.TrustAlsoForTesting(server->Authority());
    int heads = 0;
    bool dataOrDone = false;
    // Declared before the call because the head handler uses it to abort; the handler relies on
    // Get having returned and filled it.
    std::unique_ptr<HttpRequest> request;
    request = client.Get(server->Url("/hello.txt"),
        { [&](const HttpHead&) {
             ++heads;
             request->Abort();
         },
            [&](const QByteArray&) { dataOrDone = true; }, [&](std::optional<HttpFailure>) { dataOrDone = true; } });
    QElapsedTimer clock;
    clock.start();
    // Runs the full 1.5 s instead of stopping at the head, so that a data or done call arriving
    // after the abort would be noticed.
    while (clock.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(heads, 1);
    EXPECT_FALSE(dataOrDone);
}

} // namespace
