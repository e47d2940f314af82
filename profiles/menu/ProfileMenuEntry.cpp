/*
 * Draws one profile entry of the popup menu and reports a left click on it. The constructor does
 * the costly work once, scaling the picture, wrapping the description and fixing the height, and
 * paintEvent only lays out the results. The background depends on two states, the last-chosen mark
 * set from outside and the pointer being over the entry, and a change of either asks for a
 * repaint.
 */
#include "ProfileMenuEntry.h"

#include "ProfileMenuLayout.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

namespace menu = tessaly::profilemenu;

const QColor kPlain(248, 248, 248);
const QColor kPointed(199, 211, 216);
const QColor kChosen(40, 118, 212);
const QColor kText(40, 61, 81);

constexpr int kStripWidth = 40;
constexpr int kTextLeft = 43;
constexpr int kDescriptionTop = 15;
constexpr int kRightMargin = 5;

QString WithoutAccelerators(QString text)
{
    // Removes each ampersand, as the text is painted literally here: "&Video" becomes "Video".
    return text.remove(QLatin1Char('&'));
}

QFont EntryFont(bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    // Small enough that a line of 63 characters fits the entry's width.
    font.setPixelSize(10);
    font.setBold(bold);
    font.setUnderline(bold);
    return font;
}

} // namespace

ProfileMenuEntry::ProfileMenuEntry(
    const QString& caption, const std::string& description, QImage picture, QWidget* parent)
    : QWidget(parent)
    , caption_(WithoutAccelerators(caption))
    , height_(menu::EntryHeight(description))
{
    // The 82 x 107 profile picture, fitted into the strip once.
    if (!picture.isNull())
        picture_ = picture.scaled(kStripWidth - 6, height_ - 2, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    for (const std::string& line : menu::WrapDescription(description))
        lines_.push_back(WithoutAccelerators(QString::fromStdString(line)));
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setToolTip(caption_);
    setFixedSize(sizeHint());
}

void ProfileMenuEntry::SetLastChosen(bool lastChosen)
{
    // The menu calls this for all its entries each time it opens, so an unchanged mark costs no
    // repaint.
    if (lastChosen_ == lastChosen)
        return;
    lastChosen_ = lastChosen;
    update();
}

QSize ProfileMenuEntry::sizeHint() const
{
    return { menu::kEntryWidth, height_ };
}

void ProfileMenuEntry::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pointed = underMouse();
    // The pointer outranks the mark: a last-chosen entry under the pointer takes the pointed
    // colour and dark text.
    const bool standsOut = lastChosen_ && !pointed;
    painter.fillRect(rect(), standsOut ? kChosen : pointed ? kPointed : kPlain);
    painter.setPen(standsOut ? QColor(Qt::white) : kText);

    painter.setFont(EntryFont(true));
    painter.drawText(QRect(kTextLeft, 0, width() - kTextLeft - kRightMargin, kDescriptionTop),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, caption_);

    // Painted after the background, so the strip stays light whatever state the entry is in.
    painter.fillRect(QRect(0, 0, kStripWidth, height()), kPlain);
    // Centres the picture in the 34 pixels it was scaled to fit: one 28 wide starts at 4 + (34 -
    // 28) / 2 = 7. A null picture draws nothing.
    painter.drawImage(QPoint(4 + (kStripWidth - 6 - picture_.width()) / 2, 1), picture_);

    painter.setFont(EntryFont(false));
    const int lineHeight = painter.fontMetrics().height();
    const QRect area(kTextLeft, kDescriptionTop, width() - kTextLeft - kRightMargin, height() - kDescriptionTop);
    // The entry's height comes from the layout's fixed line height, but the lines advance by the
    // font's real one; the clip cuts off what would run past the edge.
    painter.setClipRect(area);
    int top = area.top();
    for (const QString& line : lines_) {
        painter.drawText(QRect(area.left(), top, area.width(), lineHeight), Qt::AlignLeft | Qt::TextSingleLine, line);
        top += lineHeight;
    }
}

void ProfileMenuEntry::enterEvent(QEnterEvent*)
{
    update();
}

void ProfileMenuEntry::leaveEvent(QEvent*)
{
    update();
}

void ProfileMenuEntry::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing after dragging off the entry does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
