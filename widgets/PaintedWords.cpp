/*
 * Paints a list of words over a window's background. PaintedWordsLayer covers its parent window,
 * follows its size through an event filter and hands its words to PaintWords, which fits a font to
 * each word on every paint.
 */
#include "PaintedWords.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace tessaly::widgets {

QFont FittedWordFont(const PaintedWord& word)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, word.pixelSize));
    font.setBold(word.bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    // A 12 pixel word that is too wide is tried at 11 and 10, then at 9 in the semi-condensed
    // stretch, and so on down to 6.
    while (font.pixelSize() > 6 && QFontMetricsF(font).horizontalAdvance(word.text) > word.place.width()) {
        font.setPixelSize(font.pixelSize() - 1);
        if (font.pixelSize() <= 9)
            font.setStretch(QFont::SemiCondensed);
    }
    return font;
}

void PaintWords(QPainter& painter, std::span<const PaintedWord> words)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const PaintedWord& word : words) {
        painter.setPen(word.colour);
        painter.setFont(FittedWordFont(word));
        painter.drawText(word.place, static_cast<int>(word.alignment), word.text);
    }
    painter.restore();
}

PaintedWordsLayer::PaintedWordsLayer(QWidget& window, std::vector<PaintedWord> words)
    : QWidget(&window)
    , words_(std::move(words))
{
    setObjectName(QStringLiteral("PaintedWords"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window.rect());
    // Puts the layer beneath the children the window already has; ones created later are stacked
    // above it anyway.
    lower();
    window.installEventFilter(this);
}

bool PaintedWordsLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    // The event is only watched, so the window still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void PaintedWordsLayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintWords(painter, words_);
}

} // namespace tessaly::widgets
