#pragma once
// The 82 x 107 profile pictures of the chooser and the popup menu, without
// the caption under the drawing, which the windows paint in their language.

#include "ProfilePictureDesigns.h"

#include <QImage>

#include <span>

namespace tessaly::assets {

QImage drawProfilePicture(const PictureDesign& design);

// Every picture in a grid with its name under it, for looking them over.
QImage drawContactSheet(std::span<const PictureDesign> designs);

} // namespace tessaly::assets
