// The main window without a mouse: the preview and its buttons and the
// profile bar take the focus with Tab, Space plays or pauses the focused
// preview, Ctrl+Shift+S takes a snapshot from anywhere in the window and
// F10 opens the first menu, as on the other desktop programs. The menus'
// own keys are set with the menus (MainMenu.cpp).

#include "MainWindowDesign.h"

#include "theme/Theme.h"

#include <QShortcut>

void MainWindowDesign::WireKeys()
{
    Panel1.setFocusPolicy(Qt::StrongFocus);
    for (TLumoButton* button : { &LumoButton_play, &LumoButton_pause, &LumoButton_stop })
        button->TakeTabFocus(ThemeAccent(), 6);
    for (TLumoButton* button : { &LumoButton_shot, &LumoButton_open, &LumoButton5 })
        button->TakeTabFocus(ThemeAccent(), 4);
    profile_bar.setFocusPolicy(Qt::TabFocus);

    // Pause is on exactly while the preview plays.
    auto* playOrPause = new QShortcut(QKeySequence(Qt::Key_Space), &Panel1);
    playOrPause->setContext(Qt::WidgetShortcut);
    connect(playOrPause, &QShortcut::activated, this, [this] {
        if (LumoButton_pause.isEnabled())
            LumoButton_pause.Press();
        else
            LumoButton_play.Press();
    });
    auto* snapshot = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), this);
    connect(snapshot, &QShortcut::activated, this, [this] { LumoButton_shot.Press(); });
    auto* firstMenu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(firstMenu, &QShortcut::activated, this, [this] {
        if (!bsSkinMainMenu1.actions().isEmpty())
            bsSkinMainMenu1.setActiveAction(bsSkinMainMenu1.actions().first());
    });
}
