/*
 * Wires a real check and a real window to fakes and runs them to their end on the test's thread.
 * The check passes an accepted offer to the window through a callback, both report through one
 * recording messenger, and Check pumps the event loop until neither is active.
 */
#include "UpdateHarness.h"

#include "UpdateServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace tessaly::update::testing {

namespace fs = std::filesystem;

UpdateHarness::UpdateHarness(const fs::path& folder, platform::HttpClient& http, const QUrl& descriptorUrl)
    : programFolder(folder / "program")
    , stagingFolder(folder / "program" / "UpdateStaging")
{
    fs::create_directories(programFolder / "data");
    // A message with only an OK button counts as confirmed. A question goes to the test's answer
    // function, or is accepted when none is set.
    const UpdateMessenger messenger = [this](const QString& text, UpdateMessageKind kind, UpdateButtons buttons) {
        messages.append({ text, kind });
        return buttons == UpdateButtons::Ok || !answer || answer(text);
    };
    window = std::make_unique<TForm_Update>(UpdateWindowServices { http, launcher, messenger,
        settings::ProgramFolder(programFolder), stagingFolder, "TessalyPro", programFolder / "Upgrade", 4242,
        [] { return std::string("2026-12-15"); }, [this] { ++terminateRequests; } });
    check = std::make_unique<UpdateCheck>(UpdateCheckServices { http, shell, messenger, descriptorUrl, "5.0",
        programFolder, [this](bool busy) { busyAtEnd = busy; },
        [this](std::vector<OfferedFile> files) { window->RunDownload(std::move(files)); } });
}

void UpdateHarness::Check(bool fromDialog)
{
    check->Run(fromDialog);
    QElapsedTimer clock;
    clock.start();
    // The check can end while the window is still downloading, so both are waited for. The 60 s
    // limit keeps a stuck test from hanging.
    while ((check->Running() || window->isVisible()) && clock.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Let retired requests and the window's last posted events go.
    QCoreApplication::processEvents();
}

QStringList UpdateHarness::MessageTexts() const
{
    QStringList texts;
    for (const ShownMessage& message : messages)
        texts.append(message.text);
    return texts;
}

} // namespace tessaly::update::testing
