/*
 * Turns screen geometry and window size into a top-left position, then moves the window there.
 */
#include "ScreenCentre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint CentredTopLeft(const QRect& screen, const QSize& window)
{
    return { screen.left() + screen.width() / 2 - window.width() / 2,
        screen.top() + screen.height() / 2 - window.height() / 2 };
}

void CentreOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Without any screen the window keeps its position.
    if (screen)
        window.move(CentredTopLeft(screen->geometry(), window.size()));
}
