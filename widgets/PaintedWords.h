#pragma once
// The words of a window's design that stand on its background picture
// (group titles, row captions, a tagline). The asset generator draws such
// pictures without them; a layer over the picture paints them at run time
// in the program's language, at the screen's own resolution, with the
// design's place, font and colour. A word too long for its place is drawn a
// size smaller until it fits, never clipped.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

class QPainter;

namespace tessaly::widgets {

struct PaintedWord {
    QString text;
    // In the window's coordinates; its width is the room the text has.
    QRectF place;
    int pixelSize = 12;
    bool bold = false;
    QColor colour;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// DejaVu Sans as the generator draws its words, at the word's size, or a
// smaller one (down to 6 pixels, semi-condensed from 9 pixels down) where
// the text would not fit the place's width.
QFont FittedWordFont(const PaintedWord& word);

void PaintWords(QPainter& painter, std::span<const PaintedWord> words);

// A layer covering its window that paints the words and takes no input: the
// mouse goes to the window below, and it stays under the window's other
// children.
class PaintedWordsLayer : public QWidget {
    Q_OBJECT

public:
    PaintedWordsLayer(QWidget& window, std::vector<PaintedWord> words);

    const std::vector<PaintedWord>& Words() const { return words_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PaintedWord> words_;
};

} // namespace tessaly::widgets
