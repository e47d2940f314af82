/*
 * Reads, checks and stores the window's top left corner, frame included, as two integers.
 */
#include "WindowPlace.h"

#include "SetupKeys.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace setup = tessaly::settings::setup;

bool TitleBarOnAScreen(const QRect& frame, const QList<QRect>& screens)
{
    // Both points must lie on the same screen. On one from 0 to 1919, a frame 800 wide at 1500
    // passes with its middle at 1900; at 1600 the middle is 2000 and it fails.
    const QPoint left = frame.topLeft();
    const QPoint middle(frame.left() + frame.width() / 2, frame.top());
    for (const QRect& screen : screens)
        if (screen.contains(left) && screen.contains(middle))
            return true;
    return false;
}

std::optional<QPoint> RememberedPlace(const tessaly::settings::IniFile& setup)
{
    // The smallest int marks a missing key, since 0 and negative numbers are real places on a
    // desktop with several screens.
    constexpr int kMissing = std::numeric_limits<int>::min();
    const int left = setup.ReadInteger(setup::kWindow, setup::kWindowLeft, kMissing);
    const int top = setup.ReadInteger(setup::kWindow, setup::kWindowTop, kMissing);
    if (left == kMissing || top == kMissing)
        return std::nullopt;
    return QPoint(left, top);
}

bool RestorePlace(QWidget& window, const tessaly::settings::IniFile& setup)
{
    const std::optional<QPoint> place = RememberedPlace(setup);
    if (!place)
        return false;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    // The size is the window's present one, so it must be set before this call for the middle to
    // be right.
    if (!TitleBarOnAScreen(QRect(*place, window.frameGeometry().size()), screens))
        return false;
    window.move(*place);
    return true;
}

void RememberPlace(const QWidget& window, const tessaly::settings::IniFile& setup)
{
    const QPoint place = window.pos();
    setup.WriteValues({ { setup::kWindow, setup::kWindowLeft, std::to_string(place.x()) },
        { setup::kWindow, setup::kWindowTop, std::to_string(place.y()) } });
}
