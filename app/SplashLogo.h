#pragma once
// The splash picture, drawn by the program itself.

#include <QImage>
#include <QSize>

inline constexpr QSize kSplashLogoSize { 450, 227 };

QImage PaintSplashLogo();
