/*
 * Animates, paints and hit-tests the sprites of a page, which a list owns in insertion order.
 * Restart folds them up with staggered delays, and Step advances them by a tick. HitTest leaves
 * the Hovered flags that DrawAll reads to enlarge a picture and write its name.
 */
#include "TSpriteEngine.h"

#include <QPainter>

#include <algorithm>

TSpriteEngine::TSpriteEngine(QImage* target, QPoint namePlace)
    : target_(target)
    , namePlace_(namePlace)
{
}

TPlayer& TSpriteEngine::Add(std::unique_ptr<TPlayer> sprite)
{
    sprite->AttachTo(this, &list_, target_);
    list_.items().push_back(std::move(sprite));
    return *list_.items().back();
}

void TSpriteEngine::Restart()
{
    int position = 0;
    for (const auto& sprite : list_.items())
        sprite->StartGrowing(kStagger * position++);
}

void TSpriteEngine::Step()
{
    auto& items = list_.items();
    // The index advances only when nothing was erased, since erasing moves the next sprite into
    // slot i; stepping on would skip its tick.
    for (std::size_t i = 0; i < items.size();) {
        items[i]->Move();
        if (items[i]->Dead)
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

QRect HoveredNameLine(QPoint place, QSize targetSize, int lineHeight)
{
    // With y 280, a target 290 high and a line of 16, the top becomes 274. The outer limit keeps
    // it at 0 when the line is taller than the target.
    const int top = std::max(0, std::min(place.y(), targetSize.height() - lineHeight));
    return QRect(place.x(), top, targetSize.width() - place.x(), lineHeight);
}

void TSpriteEngine::DrawAll(QPainter& onTarget) const
{
    const TPlayer* hovered = nullptr;
    for (const auto& sprite : list_.items()) {
        sprite->Draw(onTarget);
        // If several flags are set, the last sprite in the list gives the name.
        if (sprite->Hovered)
            hovered = sprite.get();
    }
    // Written last: a picture that reaches the name's line would otherwise
    // cover it.
    if (hovered != nullptr) {
        const QRect line = HoveredNameLine(namePlace_, QSize(onTarget.device()->width(), onTarget.device()->height()),
            onTarget.fontMetrics().height());
        onTarget.drawText(line, Qt::AlignLeft | Qt::AlignTop, hovered->Name);
    }
}

int TSpriteEngine::HitTest(int mx, int my, bool click)
{
    for (const auto& sprite : list_.items()) {
        sprite->MouseAt(mx, my);
        if (click && sprite->Hovered)
            return sprite->ProfileIndex;
    }
    return -1;
}

void TSpriteEngine::SetTarget(QImage* target)
{
    // Each sprite holds its own copy of the pointer, so replacing only the engine's would leave
    // them on the old image.
    target_ = target;
    for (const auto& sprite : list_.items())
        sprite->SetTarget(target);
}

void TSpriteEngine::Clear()
{
    list_.items().clear();
}
