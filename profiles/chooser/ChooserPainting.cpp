/*
 * Redraws the chooser from scratch on each call, back to front: background, outline, tabs, then
 * the sprites of the current page. Positions are canvas pixels throughout, and the image's device
 * pixel ratio scales them to the screen.
 */
#include "ChooserPainting.h"

#include <QPainter>

namespace {

const QColor kPanelColour(237, 238, 242);
const QColor kLineColour(173, 174, 179);
const QColor kHotTabColour(222, 223, 230);
const QColor kTabColour(204, 206, 216);
// Rounded corners of 5 x 5 pixels.
constexpr qreal kCornerRadius = 2.5;
// The tab's title starts this far below its top.
constexpr int kTitleOffset = 8;

// Outlines the rectangle whose right and bottom edges lie one past its last
// pixel.
void RoundRect(QPainter& painter, int left, int top, int right, int bottom)
{
    // The pen draws its line one pixel past the width it is given: at ratio 1, left 0 and right 60
    // pass a width of 59, and the right line falls on column 59.
    painter.drawRoundedRect(QRectF(left, top, right - left - 1, bottom - top - 1), kCornerRadius, kCornerRadius);
}

} // namespace

QFont ChooserFont()
{
    QFont font;
    font.setFamilies(
        { QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans") });
    font.setPointSize(9);
    return font;
}

void PaintChooser(
    QImage& bitmap, QSize canvas, const ChooserPageArray& pages, const TSpriteEngine& current, qreal devicePixelRatio)
{
    const QSize devicePixels = canvas * devicePixelRatio;
    if (bitmap.size() != devicePixels || bitmap.format() != QImage::Format_ARGB32_Premultiplied
        || bitmap.devicePixelRatio() != devicePixelRatio) {
        // Reallocated only when size, format or ratio changed: a 780 x 416 canvas at ratio 1.5
        // needs 1170 x 624 pixels.
        bitmap = QImage(devicePixels, QImage::Format_ARGB32_Premultiplied);
        bitmap.setDevicePixelRatio(devicePixelRatio);
    }
    bitmap.fill(kPanelColour);

    QPainter painter(&bitmap);
    painter.setFont(ChooserFont());
    painter.setPen(kLineColour);
    painter.setBrush(kPanelColour);
    // The outline leaves room at the bottom for the hovered name.
    RoundRect(painter, 0, 0, canvas.width(), canvas.height() - tessaly::chooser::kNameStripHeight);

    for (const TMYPages& page : pages) {
        // Selected wins over Hot, and its panel colour makes the shown page's tab blend into the
        // panel.
        painter.setBrush(page.Selected ? kPanelColour : page.Hot ? kHotTabColour : kTabColour);
        // Set again for each tab, because the title of the one before left the pen black.
        painter.setPen(kLineColour);
        RoundRect(painter, page.TabLeft, page.TabTop, page.TabLeft + page.TabWidth, page.TabTop + page.TabHeight);
        painter.setPen(Qt::black);
        const QRect titleArea(page.TabLeft, page.TabTop + kTitleOffset, page.TabWidth, page.TabHeight - kTitleOffset);
        painter.drawText(titleArea, Qt::AlignHCenter | Qt::AlignTop, page.ShownTitle);
    }

    current.DrawAll(painter);
}
