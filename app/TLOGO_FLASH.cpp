/*
 * Shows the splash picture and carries out what the fade's state machine decides. Showing the
 * window, timer ticks and mouse events each change fade_ and then call Apply(), which copies the
 * resulting opacity, timer states and closing to the real window. The wait cursor is set on
 * showing and given back on hiding, whichever way the splash ends.
 */
#include "TLOGO_FLASH.h"

#include "ScaledPicture.h"
#include "mainwindow/HelpLinks.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>

namespace {

// The logo for the screen's pixel ratio (its 2x twin on a scaled screen),
// drawn at the splash's size.
QImage LoadLogo(const QString& file)
{
    QImage logo = tessaly::widgets::LoadScaledPicture(file);
    // The substitute already has the splash's size, so the scaling below leaves it alone.
    if (logo.isNull()) {
        logo = QImage(kSplashLogoSize, QImage::Format_RGB32);
        logo.fill(QColor(0x16, 0x1e, 0x2c));
    }
    const qreal ratio = logo.devicePixelRatio();
    // Sizes are compared in logical units but scaled in device pixels: at ratio 2 the picture
    // becomes 900 by 454 pixels, and setting the ratio again makes it cover 450 by 227.
    if (logo.deviceIndependentSize() != QSizeF(kSplashLogoSize)) {
        logo = logo.scaled(kSplashLogoSize * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        logo.setDevicePixelRatio(ratio);
    }
    return logo;
}

// The tagline under the name and the version at the bottom right, where
// the logo leaves room for them.
std::vector<tessaly::widgets::PaintedWord> SplashWords()
{
    const QColor dim(0xb9, 0xb9, 0xb9);
    return {
        { TLOGO_FLASH::tr("Video and audio converter"), QRectF(162, 140, 280, 22), 13, false, dim },
        { TLOGO_FLASH::tr("Version %1").arg(QString::fromUtf8(kProgramVersion)), QRectF(0, 200, 436, 18), 11, false,
            dim, Qt::AlignRight | Qt::AlignVCenter },
    };
}

} // namespace

TLOGO_FLASH::TLOGO_FLASH(const QString& logoFile, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::SplashScreen)
    , Image1(LoadLogo(logoFile))
    , words_(*this, SplashWords())
{
    setObjectName(QStringLiteral("LOGO_FLASH"));
    setWindowTitle(QStringLiteral("LOGO"));
    setFixedSize(kSplashLogoSize);
    setModal(true);
    // Fully transparent before the first show, so the picture does not flash up ahead of the
    // fade-in.
    setWindowOpacity(0.0);
    Timer1.setInterval(SplashFade::kTickMs);
    Timer2.setInterval(SplashFade::kHoldMs);
    connect(&Timer1, &QTimer::timeout, this, &TLOGO_FLASH::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &TLOGO_FLASH::Timer2Timer);
}

void TLOGO_FLASH::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TLOGO_FLASH::FormShow()
{
    // Override cursors form a stack, so the flag pairs one push with one restore.
    if (!cursorSet_) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet_ = true;
    }
    // Events already waiting are handled before the fade is started.
    QCoreApplication::processEvents();
    fade_.Show();
    Apply();
}

// Every way out of the modal splash (its own close, Escape) ends in a hide.
void TLOGO_FLASH::hideEvent(QHideEvent* event)
{
    Timer1.stop();
    Timer2.stop();
    if (cursorSet_) {
        QGuiApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
    QDialog::hideEvent(event);
}

void TLOGO_FLASH::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Image1);
}

// Press and release both count, so one full click reaches the fade twice.
void TLOGO_FLASH::mousePressEvent(QMouseEvent*)
{
    Image1Click();
}

void TLOGO_FLASH::mouseReleaseEvent(QMouseEvent*)
{
    Image1Click();
}

void TLOGO_FLASH::Timer1Timer()
{
    fade_.Tick();
    Apply();
}

void TLOGO_FLASH::Timer2Timer()
{
    fade_.HoldElapsed();
    Apply();
}

void TLOGO_FLASH::Image1Click()
{
    fade_.Click();
    Apply();
}

void TLOGO_FLASH::Apply()
{
    // Alpha 255 gives opacity 1.0 and alpha 51 gives 0.2.
    const qreal opacity = fade_.Alpha() / 255.0;
    if (opacity != windowOpacity())
        setWindowOpacity(opacity);
    // Starting a QTimer that already runs begins its interval anew, so it is touched only when its
    // state differs. Otherwise repeated clicks could keep putting off the next tick or the end of
    // the hold.
    if (fade_.FadeTimerRunning() != Timer1.isActive())
        fade_.FadeTimerRunning() ? Timer1.start() : Timer1.stop();
    if (fade_.HoldTimerRunning() != Timer2.isActive())
        fade_.HoldTimerRunning() ? Timer2.start() : Timer2.stop();
    // Last, because closing hides the window, and hideEvent() then stops both timers and restores
    // the cursor.
    if (fade_.Closed())
        close();
}
