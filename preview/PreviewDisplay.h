#pragma once
// The main window's video screen (Panel1): shows the picture the player
// presented last, centred and scaled into the panel with its aspect ratio
// kept, on black.
//
// The player hands pictures over on a thread of its own. Presenter() gives
// the callback for that: it only stores the picture under a lock and posts
// one repaint to the main thread, so a display that falls behind skips
// pictures instead of queueing them, and no widget is touched off the main
// thread.

#include "tessaly/engine/Player.h"

#include <QFrame>

#include <functional>
#include <memory>

namespace tessaly::preview {

class PreviewDisplay : public QFrame {
    Q_OBJECT

public:
    explicit PreviewDisplay(QWidget* parent = nullptr);
    ~PreviewDisplay() override;

    // The receiver of the player's pictures; callable from any thread, also
    // after the display is gone (the pictures are then dropped).
    std::function<void(engine::PlayerPicture)> Presenter() const;
    // Forgets the picture shown and repaints at once: the panel goes black.
    void Erase();
    // The picture drawn at the next repaint, null when none.
    engine::PlayerPicture Latest() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct LatestPicture;
    std::shared_ptr<LatestPicture> latest_;
};

} // namespace tessaly::preview
