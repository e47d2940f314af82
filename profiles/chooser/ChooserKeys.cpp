// The chooser without a mouse: Enter, Return or Space on the focused
// profile bar opens it with the keyboard on the first picture; the arrows
// move between pictures (Up and Down by a row), Page Up and Page Down show
// the previous and next page, Enter, Return or Space chooses the picture,
// and Esc closes the chooser (ChooserDismissal). The focus goes back to
// the bar when the chooser closes. What a screen reader learns of the
// canvas comes from here too (CanvasItems).

#include "ProfileChooser.h"

#include "ChooserAccessible.h"
#include "ShownProfileTexts.h"

#include <algorithm>

namespace chooser = tessaly::chooser;

namespace {

// Pictures in a row of the canvas.
constexpr int kPicturesPerRow
    = (chooser::SlotCursor::kLastX - chooser::SlotCursor::kFirst.X) / chooser::SlotCursor::kStepX + 1;

bool IsPressKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

void ProfileChooser::WireKeys()
{
    Menu_Canvas.setAccessibleName(tr("Profile chooser"));
    Menu_Canvas.OnKey = [this](int key) { return Menu_CanvasKey(key); };
    Menu_Canvas.Items = [this] { return CanvasItems(); };
}

bool ProfileChooser::profile_barKey(int key)
{
    if (!IsPressKey(key))
        return false;
    profile_barMouseDown(Qt::LeftButton);
    if (IsOpen()) {
        Menu_Canvas.setFocus(Qt::OtherFocusReason);
        MoveKeyPicture(0);
    }
    return true;
}

bool ProfileChooser::Menu_CanvasKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        MoveKeyPicture(keyPicture_ - 1);
        return true;
    case Qt::Key_Right:
        MoveKeyPicture(keyPicture_ + 1);
        return true;
    case Qt::Key_Up:
        MoveKeyPicture(keyPicture_ - kPicturesPerRow);
        return true;
    case Qt::Key_Down:
        MoveKeyPicture(keyPicture_ < 0 ? 0 : keyPicture_ + kPicturesPerRow);
        return true;
    case Qt::Key_PageUp:
        ShowPageFromKeys((CurrentPage + chooser::kPageCount - 1) % chooser::kPageCount);
        return true;
    case Qt::Key_PageDown:
        ShowPageFromKeys((CurrentPage + 1) % chooser::kPageCount);
        return true;
    default:
        break;
    }
    if (!IsPressKey(key))
        return false;
    const TSpriteList& sprites = Pages[static_cast<std::size_t>(CurrentPage)].Engine->List();
    if (keyPicture_ >= 0 && keyPicture_ < sprites.Count())
        ChooseProfile(sprites[keyPicture_].ProfileIndex);
    return true;
}

void ProfileChooser::ShowPageFromKeys(int page)
{
    for (TMYPages& each : Pages)
        each.Selected = false;
    if (page != CurrentPage)
        Pages[static_cast<std::size_t>(page)].Engine->Restart();
    CurrentPage = page;
    Pages[static_cast<std::size_t>(page)].Selected = true;
    keyPicture_ = -1;
    MoveKeyPicture(0);
}

void ProfileChooser::MoveKeyPicture(int picture)
{
    TSpriteEngine& engine = *Pages[static_cast<std::size_t>(CurrentPage)].Engine;
    const int count = engine.List().Count();
    if (count == 0) {
        keyPicture_ = -1;
        PaintCanvas();
        WakeAnimation();
        return;
    }
    keyPicture_ = std::clamp(picture, 0, count - 1);
    // The picture grows and its name is written as under the pointer.
    const SpriteRect home = engine.List()[keyPicture_].Home();
    engine.HitTest((home.Left + home.Right) / 2, (home.Top + home.Bottom) / 2, false);
    PaintCanvas();
    WakeAnimation();
    NotifyChooserFocus(Menu_Canvas, chooser::kPageCount + keyPicture_);
}

std::vector<ChooserItem> ProfileChooser::CanvasItems() const
{
    std::vector<ChooserItem> items;
    for (int page = 0; page < chooser::kPageCount; ++page) {
        const TMYPages& tab = Pages[static_cast<std::size_t>(page)];
        items.push_back({ ChooserItem::Kind::Tab, tab.ShownTitle, {},
            QRect(tab.TabLeft, tab.TabTop, tab.TabWidth, tab.TabHeight), tab.Selected, false });
    }
    const TSpriteEngine* engine = Pages[static_cast<std::size_t>(CurrentPage)].Engine.get();
    if (engine == nullptr)
        return items;
    const TSpriteList& sprites = engine->List();
    for (int i = 0; i < sprites.Count(); ++i) {
        const TPlayer& sprite = sprites[i];
        QString description;
        if (catalog_ != nullptr && sprite.ProfileIndex >= 0 && sprite.ProfileIndex < static_cast<int>(catalog_->size()))
            description
                = tessaly::profiles::ShownDescription((*catalog_)[static_cast<std::size_t>(sprite.ProfileIndex)]);
        const SpriteRect home = sprite.Home();
        items.push_back({ ChooserItem::Kind::Profile, sprite.Name, description,
            QRect(QPoint(home.Left, home.Top), QPoint(home.Right - 1, home.Bottom - 1)), sprite.Hovered,
            i == keyPicture_ });
    }
    return items;
}
