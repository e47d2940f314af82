#pragma once
// The one place the player's three events arrive. They go to the main
// window's preview, or, while a tool window borrows the player, to that
// window instead.

#include "TFFPlayer.h"

#include <cstdint>
#include <utility>

namespace tessaly::preview {

// Whoever shows the player's events; the handlers run on the main thread.
class PlayerEventTarget {
public:
    virtual ~PlayerEventTarget() = default;
    // Inside TFFPlayer::Open, before it returns.
    virtual void FFPlayerFileOpen(
        std::int64_t ADuration, int AFrameWidth, int AFrameHeight, int& AScreenWidth, int& AScreenHeight)
        = 0;
    virtual void FFPlayerPosition(std::int64_t APTS) = 0;
    virtual void FFPlayerState(engine::TPlayState APlayState) = 0;
};

class PlayerEventRoute {
public:
    PlayerEventRoute(engine::TFFPlayer& player, PlayerEventTarget& mainView);
    // Detaches the events.
    ~PlayerEventRoute();
    PlayerEventRoute(const PlayerEventRoute&) = delete;
    PlayerEventRoute& operator=(const PlayerEventRoute&) = delete;

    // While it lives, the events go to the borrower; then back to the main
    // view.
    class Borrowing {
    public:
        Borrowing(const Borrowing&) = delete;
        Borrowing& operator=(const Borrowing&) = delete;
        ~Borrowing();

    private:
        friend class PlayerEventRoute;
        Borrowing(PlayerEventRoute& route, PlayerEventTarget& borrower);
        PlayerEventRoute& route_;
        PlayerEventTarget* before_;
    };
    [[nodiscard]] Borrowing Borrow(PlayerEventTarget& borrower) { return Borrowing(*this, borrower); }

    // No handler runs any more: for the close of the main window, before
    // the player is stopped.
    void Detach();

private:
    engine::TFFPlayer& player_;
    PlayerEventTarget* target_;
};

} // namespace tessaly::preview
