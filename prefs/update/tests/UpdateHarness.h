#pragma once
// One program folder, one update check and one update window wired as the
// main window wires them, with recorded messages and a recording launcher.
// The HTTP client is the test's: a fake or the real one against loopback.

#include "TForm_Update.h"
#include "UpdateCheck.h"
#include "launcher/FakeLauncher.h"
#include "shell/FakeShell.h"

#include <QStringList>

#include <filesystem>
#include <functional>

namespace tessaly::update::testing {

struct ShownMessage {
    QString text;
    UpdateMessageKind kind;
};

class UpdateHarness {
public:
    // folder is emptied; the program folder is folder/program.
    UpdateHarness(const std::filesystem::path& folder, platform::HttpClient& http, const QUrl& descriptorUrl);

    // Runs the check to its end (10 s at most), the download window included.
    void Check(bool fromDialog);

    std::filesystem::path programFolder;
    std::filesystem::path stagingFolder;
    platform::FakeShell shell;
    platform::FakeLauncher launcher;
    QList<ShownMessage> messages;
    // The answer to every OK/Cancel question; OK unless set.
    std::function<bool(const QString&)> answer;
    int terminateRequests = 0;
    std::unique_ptr<TForm_Update> window;
    std::unique_ptr<UpdateCheck> check;
    bool busyAtEnd = false;

    QStringList MessageTexts() const;

    // The descriptor's detached signature by the harness's key pair, made
    // for this test and thrown away with it; the check trusts its public
    // half.
    QByteArray SignatureOf(const QByteArray& descriptor) const;
    // A signature by another key.
    static QByteArray ForeignSignatureOf(const QByteArray& descriptor);
    std::string publicKey;

private:
    std::string secretKey_;
};

} // namespace tessaly::update::testing
