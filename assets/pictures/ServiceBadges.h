#pragma once
// Badges of the services that are not one site: upright short videos and
// videos sent by messenger.

#include "ProfilePictureDesigns.h"

#include <QPainter>

namespace tessaly::assets {

void drawVerticalBadge(QPainter& p, const PictureDesign& design);
void drawMessageBadge(QPainter& p, const PictureDesign& design);

} // namespace tessaly::assets
