#pragma once
// The caption under a profile picture, painted into the picture at run time
// in the user's language. The picture generator leaves the strip under the
// drawing empty; this paints the caption there as the generator draws its
// words (DejaVu Sans in bold, 11 pixels, dark ink, centred), so an English
// caption looks as it always has. A caption too long for the strip is drawn
// a size smaller until it fits.

#include "PaintedWords.h"

#include <QImage>
#include <QString>

#include <string_view>

namespace tessaly::chooser {

// The caption of the picture named icon (a profile's Icon) in the user's
// language; empty for a picture not shipped.
QString ShownTileCaption(std::string_view icon);

// The caption as painted: its place in the strip under the drawing (in
// picture pixels), its font size and colour.
tessaly::widgets::PaintedWord TileCaptionWord(const QString& caption);

// picture (82 x 107 at any device pixel ratio) with caption painted into its
// strip.
QImage CaptionedTile(QImage picture, const QString& caption);

} // namespace tessaly::chooser
