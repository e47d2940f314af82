#pragma once
// The words of a picture button, painted into its strip at run time so they
// follow the program's language. The asset generator draws the face of such
// a button without them; these are drawn as the generator draws its other
// marks: DejaVu Sans in bold, pale on the face, white on the hover frame,
// greyed on the disabled one.

#include <QImage>
#include <QString>

namespace tessaly::widgets {

enum class CaptionLayout {
    // A mark and the words side by side, centred together on a rounded face
    // that fills the frame (the task list's Add and Remove).
    BesideMark,
    // The words in a band under the symbol of a round face inset 3 pixels
    // (the Convert button).
    UnderSymbol,
};

enum class CaptionMark { None, Plus, Minus };

struct ButtonCaption {
    QString text;
    CaptionLayout layout = CaptionLayout::BesideMark;
    CaptionMark mark = CaptionMark::None;
};

// faceStrip (four frames: normal, hover, pressed, disabled; any device pixel
// ratio) with the caption painted into each frame. A caption wider than the
// face's room is drawn in a smaller font, down to 6 pixels; the English
// captions fit at the design's size.
QImage CaptionedStrip(const QImage& faceStrip, const ButtonCaption& caption);

} // namespace tessaly::widgets
