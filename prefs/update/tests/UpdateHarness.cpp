/*
 * Builds a working check and a working window around a fake shell, a fake launcher and a messenger
 * that records each message and answers it at once. Every harness makes its own key pair, gives
 * the check the public half and signs descriptors with the secret half. Check starts a run and
 * then turns the event loop until both the check and the window are done, so tests can look at the
 * results straight afterwards.
 */
#include "UpdateHarness.h"

#include "UpdateServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sodium.h>

namespace tessaly::update::testing {

namespace fs = std::filesystem;

namespace {

std::string Hex(const unsigned char* data, std::size_t size)
{
    // sodium_bin2hex also writes a closing zero, so the text is one longer and loses that
    // character again below.
    std::string hex(2 * size + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), data, size);
    hex.pop_back();
    return hex;
}

QByteArray Sign(const QByteArray& descriptor, const std::string& secretKey)
{
    unsigned char signature[crypto_sign_BYTES];
    // The length is not asked for, since a detached signature has a fixed size.
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(descriptor.constData()),
        static_cast<unsigned long long>(descriptor.size()), reinterpret_cast<const unsigned char*>(secretKey.data()));
    return QByteArray::fromStdString(Hex(signature, sizeof signature) + "\n");
}

std::string NewKeyPair(std::string& secretKey)
{
    // An empty public key makes every later signature check fail, as it does not have 64 digits.
    if (sodium_init() < 0)
        return {};
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(publicKey, reinterpret_cast<unsigned char*>(secretKey.data()));
    return Hex(publicKey, sizeof publicKey);
}

} // namespace

UpdateHarness::UpdateHarness(const fs::path& folder, platform::HttpClient& http, const QUrl& descriptorUrl)
    : programFolder(folder / "program")
    , stagingFolder(folder / "program" / "UpdateStaging")
{
    // The key pair must exist before the check is built, because the check is given the public key
    // there.
    publicKey = NewKeyPair(secretKey_);
    fs::create_directories(programFolder / "data");
    const UpdateMessenger messenger = [this](const QString& text, UpdateMessageKind kind, UpdateButtons buttons) {
        messages.append({ text, kind });
        // A message with only an OK button counts as confirmed without asking the test's answer
        // function.
        return buttons == UpdateButtons::Ok || !answer || answer(text);
    };
    window = std::make_unique<TForm_Update>(UpdateWindowServices { http, launcher, messenger,
        settings::ProgramFolder(programFolder), stagingFolder, "TessalyPro", programFolder / "Upgrade", 4242,
        [] { return std::string("2026-12-15"); }, [this] { ++terminateRequests; } });
    // Files the check accepted go straight to the window, which closes the path from descriptor to
    // download.
    check = std::make_unique<UpdateCheck>(UpdateCheckServices { http, shell, messenger, descriptorUrl, "5.0",
        programFolder, publicKey, [this](bool busy) { busyAtEnd = busy; },
        [this](std::vector<OfferedFile> files) { window->RunDownload(std::move(files)); } });
}

void UpdateHarness::Check(bool fromDialog)
{
    check->Run(fromDialog);
    QElapsedTimer clock;
    clock.start();
    // The check may be over while the window still downloads, so both are awaited. The limit of 60
    // seconds keeps a hung run from blocking the suite.
    while ((check->Running() || window->isVisible()) && clock.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Let retired requests and the window's last posted events go.
    QCoreApplication::processEvents();
}

QByteArray UpdateHarness::SignatureOf(const QByteArray& descriptor) const
{
    return Sign(descriptor, secretKey_);
}

QByteArray UpdateHarness::ForeignSignatureOf(const QByteArray& descriptor)
{
    // A new pair on each call gives a well-formed signature that the harness's own key does not
    // verify.
    std::string otherSecret;
    NewKeyPair(otherSecret);
    return Sign(descriptor, otherSecret);
}

QStringList UpdateHarness::MessageTexts() const
{
    QStringList texts;
    for (const ShownMessage& message : messages)
        texts.append(message.text);
    return texts;
}

} // namespace tessaly::update::testing
