// The splash logo, the application icon and the window backgrounds.

#include "InterfacePictures.h"

#include "PictureStyle.h"
#include "tessaly/common/AssetPaths.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <random>

namespace tessaly::assets {
namespace {

using namespace style;

// Chrome with a soft light from the top left and a fine grain, so large
// areas do not look flat.
void paintWindowChrome(QPainter& p, const QRectF& rect)
{
    fillChrome(p, rect);
    // The light's centre and the grain below are worked out from width and height alone, so the
    // rectangle has to start at (0, 0), as it does for both callers. The light fades to zero alpha
    // at 0.9 of the longer side.
    QRadialGradient light(QPointF(rect.width() * 0.2, 0), std::max(rect.width(), rect.height()) * 0.9);
    light.setColorAt(0.0, QColor(0x4a, 0x6a, 0x9a, 70));
    light.setColorAt(1.0, QColor(0x4a, 0x6a, 0x9a, 0));
    p.fillRect(rect, light);
    // Seeded from the size instead of the clock, so one build draws the same grain for the same
    // size on every run. For 824 x 528 the seed is 6525784.
    std::mt19937 random(static_cast<unsigned>(rect.width() * 7919 + rect.height()));
    std::uniform_real_distribution<double> x(0, rect.width());
    std::uniform_real_distribution<double> y(0, rect.height());
    p.setPen(QColor(255, 255, 255, 9));
    // One faint dot per 60 square pixels keeps the density equal for small and large windows. The
    // main window's 824 x 528 gives 7251 dots.
    for (int i = 0; i < static_cast<int>(rect.width() * rect.height() / 60); ++i)
        p.drawPoint(QPointF(x(random), y(random)));
}

// A sunken panel that groups controls; a titled one has a rule under the
// band where the window paints its title.
void paintPanel(QPainter& p, const QRectF& rect, bool titled = false)
{
    const QPainterPath shape = roundedRect(rect, 6);
    p.setPen(QPen(kChromeLine, 1));
    p.setBrush(QColor(0x10, 0x16, 0x21, 150));
    p.drawPath(shape);
    if (titled) {
        p.setPen(QPen(QColor(0x45, 0x57, 0x75, 160), 1));
        p.drawLine(QPointF(rect.left() + 10, rect.top() + 24.5), QPointF(rect.right() - 10, rect.top() + 24.5));
    }
}

// The painter ends with this function, so a caller can open its own on the returned image. It must
// call prepare again, because render settings belong to the painter and not to the image.
QImage background(int width, int height)
{
    QImage image = newImage(width, height, kChromeBottom);
    QPainter p(&image);
    prepare(p);
    paintWindowChrome(p, QRectF(0, 0, width, height));
    return image;
}

QImage mainBackground()
{
    QImage image = background(824, 528);
    QPainter p(&image);
    prepare(p);
    paintPanel(p, QRectF(3, 25, 288, 292)); // preview and its transport bar
    paintPanel(p, QRectF(296, 19, 526, 298)); // task list and its buttons
    paintPanel(p, QRectF(7, 320, 812, 114)); // output settings
    paintPanel(p, QRectF(7, 438, 690, 84)); // profile and output folder
    // A glow behind the convert button.
    QRadialGradient glow(QPointF(753, 484), 52);
    glow.setColorAt(0.0, QColor(0xf5, 0x8a, 0x1f, 60));
    glow.setColorAt(1.0, QColor(0xf5, 0x8a, 0x1f, 0));
    p.fillRect(QRectF(700, 432, 110, 96), glow);
    return image;
}

QImage aboutBackground()
{
    QImage image = background(375, 240);
    QPainter p(&image);
    prepare(p);
    drawMark(p, QRectF(22, 22, 64, 64));
    p.setPen(kText);
    p.setFont(uiFont(22));
    p.drawText(QRectF(100, 24, 260, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("HD Tessaly Pro"));
    // The window paints its tagline under the name, in its language.
    p.setPen(QPen(kChromeLine, 1));
    p.drawLine(QPointF(20, 100.5), QPointF(355, 100.5));
    return image;
}

// The information window: three framed groups and the streams' frame; the
// window paints their titles and the row captions, in its language. The
// value boxes stand to the right of the captions (x 110 on).
QImage infoBackground()
{
    QImage image = background(482, kInfoWindowHeight);
    QPainter p(&image);
    prepare(p);
    const int rows[] = { 6, 3, 4 };
    for (std::size_t group = 0; group < std::size(rows); ++group) {
        const double height = 24 + 28.0 * rows[group] + 6;
        paintPanel(p, QRectF(kInfoGroupLeft, kInfoGroupTops[group], kInfoGroupWidth, height), true);
    }
    paintPanel(p,
        QRectF(kInfoGroupLeft, kInfoStreamsPanelTop, kInfoGroupWidth,
            kInfoStreamsListTop - kInfoStreamsPanelTop + kInfoStreamsListHeight + 8),
        true);
    return image;
}

QImage splashLogo()
{
    QImage image = newImage(450, 227, kChromeBottom);
    QPainter p(&image);
    prepare(p);
    paintWindowChrome(p, QRectF(0, 0, 450, 227));
    // A film strip running across the back.
    p.save();
    p.translate(225, 150);
    p.rotate(-8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 14));
    p.drawRect(QRectF(-260, -22, 520, 44));
    p.setBrush(QColor(0x16, 0x1e, 0x2c, 200));
    for (int i = -13; i < 13; ++i) {
        p.drawRect(QRectF(i * 20.0 + 4, -18, 9, 6));
        p.drawRect(QRectF(i * 20.0 + 4, 12, 9, 6));
    }
    p.restore();
    drawMark(p, QRectF(30, 44, 112, 112));
    p.setPen(kText);
    p.setFont(uiFont(34));
    p.drawText(QRectF(160, 56, 280, 44), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("HD Tessaly"));
    p.setPen(kAction.lighter(112));
    p.setFont(uiFont(30));
    p.drawText(QRectF(160, 98, 280, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Pro"));
    // The splash paints its tagline and the program's version, in its
    // language.
    p.setPen(QPen(kAccent, 2));
    p.drawLine(QPointF(0, 226), QPointF(450, 226));
    return image;
}

QImage applicationIcon(int size)
{
    QImage image = newImage(size, size);
    QPainter p(&image);
    drawApplicationMark(p, size);
    return image;
}

} // namespace

void drawApplicationMark(QPainter& painter, int size)
{
    prepare(painter);
    drawMark(painter, QRectF(0, 0, size, size));
}

NamedPictures windowPictures()
{
    NamedPictures pictures;
    pictures.emplace_back(splashLogoPath(), splashLogo());
    for (int size : { 16, 32, 48, 64, 128, 256 })
        pictures.emplace_back(applicationIconPath(size), applicationIcon(size));
    pictures.emplace_back(std::string(kDesktopIcon), applicationIcon(256));
    pictures.emplace_back(windowBackgroundPath("TForm1"), mainBackground());
    pictures.emplace_back(windowBackgroundPath("TForm_About"), aboutBackground());
    pictures.emplace_back(windowBackgroundPath("TForm_info"), infoBackground());
    const struct {
        const char* window;
        int width;
        int height;
    } plain[] = {
        { "TForm_Convert", 600, 361 },
        { "TForm_seting", 482, 332 },
        { "TForm_effect", 615, 375 },
        { "TForm_Merge", 688, 436 },
        { "TForm_SavePro", 340, 145 },
        { "TForm_clip", 440, 567 },
        { "TForm_Preferences", 470, 456 },
        { "TForm_crop", 615, 365 },
        { "TForm_Update", 400, 150 },
    };
    for (const auto& window : plain)
        pictures.emplace_back(windowBackgroundPath(window.window), background(window.width, window.height));
    return pictures;
}

} // namespace tessaly::assets
