#pragma once
// The main window's side of the online update: the HTTP client and the
// launcher it owns, the check behind "Update Now", and the services of the
// update window. The server comes from Setup.ini [Update] Server at every
// check, so a hand edit takes effect at once.

#include "ProgramFolder.h"
#include "SkinMessage.h"
#include "TForm_Update.h"
#include "UpdateCheck.h"
#include "http/QtHttpClient.h"
#include "launcher/DetachedLauncher.h"

#include <memory>

class TForm_Preferences;

class OnlineUpdate {
public:
    OnlineUpdate(
        const tessaly::settings::ProgramFolder& programFolder, SkinMessage& messages, tessaly::platform::Shell& shell);
    ~OnlineUpdate();

    UpdateWindowServices WindowServices();
    // "Update Now" of preferences runs the check, which shows window.
    void Attach(TForm_Preferences& preferences, TForm_Update& window);

private:
    void Check();

    tessaly::settings::ProgramFolder programFolder_;
    tessaly::update::UpdateMessenger messenger_;
    tessaly::platform::Shell& shell_;
    tessaly::platform::QtHttpClient http_;
    tessaly::platform::DetachedLauncher launcher_;
    TForm_Preferences* preferences_ = nullptr;
    TForm_Update* window_ = nullptr;
    std::unique_ptr<tessaly::update::UpdateCheck> check_;
};
