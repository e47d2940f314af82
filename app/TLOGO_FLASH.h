#pragma once
// The splash window: the logo fades in, holds, fades out and closes; a click
// shortens the fade-in or the hold. It is shown modally before the main
// window, with the hourglass cursor while it is up.

#include "PaintedWords.h"
#include "SplashFade.h"

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QTimer>

inline constexpr QSize kSplashLogoSize { 450, 227 };

class TLOGO_FLASH : public QDialog {
    Q_OBJECT

public:
    // logoFile is the program's logo picture; without it the splash shows
    // a plain dark panel of the same size.
    explicit TLOGO_FLASH(const QString& logoFile, QWidget* parent = nullptr);

    const SplashFade& Fade() const { return fade_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FormShow();
    void Timer1Timer();
    void Timer2Timer();
    void Image1Click();
    // Brings the window's timers, alpha and visibility in line with the fade.
    void Apply();

    SplashFade fade_;
    QImage Image1;
    tessaly::widgets::PaintedWordsLayer words_;
    QTimer Timer1;
    QTimer Timer2;
    bool cursorSet_ = false;
};
