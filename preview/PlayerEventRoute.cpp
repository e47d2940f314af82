/*
 * Hooks three handlers into the player that pass each event to the current target. They read
 * target_ anew at every event, so a borrowing redirects them by changing that pointer alone.
 */
#include "PlayerEventRoute.h"

namespace tessaly::preview {

PlayerEventRoute::PlayerEventRoute(engine::TFFPlayer& player, PlayerEventTarget& mainView)
    : player_(player)
    , target_(&mainView)
{
    player_.OnFileOpen
        = [this](std::int64_t ADuration, int AFrameWidth, int AFrameHeight, int& AScreenWidth, int& AScreenHeight) {
              target_->FFPlayerFileOpen(ADuration, AFrameWidth, AFrameHeight, AScreenWidth, AScreenHeight);
          };
    player_.OnPosition = [this](std::int64_t APTS) { target_->FFPlayerPosition(APTS); };
    player_.OnState = [this](engine::TPlayState APlayState) { target_->FFPlayerState(APlayState); };
}

PlayerEventRoute::~PlayerEventRoute()
{
    Detach();
}

void PlayerEventRoute::Detach()
{
    player_.OnFileOpen = nullptr;
    player_.OnPosition = nullptr;
    player_.OnState = nullptr;
}

// Remembers the target it replaces, which may itself be a borrower. Nested borrowings must
// therefore end in reverse order, or an outdated target comes back.
PlayerEventRoute::Borrowing::Borrowing(PlayerEventRoute& route, PlayerEventTarget& borrower)
    : route_(route)
    , before_(std::exchange(route.target_, &borrower))
{
}

PlayerEventRoute::Borrowing::~Borrowing()
{
    route_.target_ = before_;
}

} // namespace tessaly::preview
