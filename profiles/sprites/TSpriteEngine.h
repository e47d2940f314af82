#pragma once
// The sprites of one chooser page: draws, animates and hit-tests them on
// the off-screen image that all pages share.

#include "TPlayer.h"

#include <QPoint>

#include <memory>
#include <vector>

class QPainter;

// The sprites in insertion order, owned.
class TSpriteList {
public:
    using Items = std::vector<std::unique_ptr<TPlayer>>;

    int Count() const { return static_cast<int>(items_.size()); }
    TPlayer& operator[](int index) const { return *items_[static_cast<std::size_t>(index)]; }
    Items& items() { return items_; }
    const Items& items() const { return items_; }

private:
    Items items_;
};

// Where the hovered picture's name is written: at place, moved up as far as
// a line of lineHeight needs to stay whole inside a target of targetSize.
QRect HoveredNameLine(QPoint place, QSize targetSize, int lineHeight);

class TSpriteEngine {
public:
    // Where the hovered sprite's name is written unless the engine is told
    // otherwise: the line under two rows of pictures.
    static constexpr QPoint kNamePlace { 5, 280 };

    // The target must outlive the engine or be replaced through SetTarget.
    explicit TSpriteEngine(QImage* target, QPoint namePlace = kNamePlace);
    ~TSpriteEngine() { Clear(); }
    TSpriteEngine(const TSpriteEngine&) = delete;
    TSpriteEngine& operator=(const TSpriteEngine&) = delete;

    // Ticks between the starts of two neighbouring sprites' growth.
    static constexpr int kStagger = 2;

    // The sprite takes the engine's target and joins the end of the list.
    TPlayer& Add(std::unique_ptr<TPlayer> sprite);
    // Every sprite back to its centre line; the sprite at list position i
    // waits kStagger * i ticks before growing.
    void Restart();
    // One tick for every sprite; killed sprites are freed here.
    void Step();
    // Draws every sprite through a painter open on the target, then writes
    // the name of the hovered sprite at the name place in the painter's font
    // and pen.
    void DrawAll(QPainter& onTarget) const;
    // Updates the hover state of the sprites in list order. With click, the
    // first hovered sprite's profile index is returned at once and later
    // sprites keep their hover state; otherwise, or when none is hovered,
    // -1.
    int HitTest(int mx, int my, bool click);
    void SetTarget(QImage* target);
    void Clear();

    QImage* Target() const { return target_; }
    const TSpriteList& List() const { return list_; }

private:
    QImage* target_;
    QPoint namePlace_;
    TSpriteList list_;
};
