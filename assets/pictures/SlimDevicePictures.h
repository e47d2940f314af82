#pragma once
// Drawings of the devices of recent years: screens to the edges, thin
// casings, a camera in the glass; each shows its design's detail (codec or
// size) in a corner chip.

#include "ProfilePictureDesigns.h"

#include <QPainter>

namespace tessaly::assets {

void drawIslandPhone(QPainter& p, const PictureDesign& design);
void drawPunchHolePhone(QPainter& p, const PictureDesign& design);
void drawSlimTablet(QPainter& p, const PictureDesign& design);
void drawFlatTv(QPainter& p, const PictureDesign& design);
void drawStreamBox(QPainter& p, const PictureDesign& design);
void drawTowerConsole(QPainter& p, const PictureDesign& design);

} // namespace tessaly::assets
