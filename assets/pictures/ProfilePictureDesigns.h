#pragma once
// What each shipped profile picture shows: a device silhouette or a format
// badge, its colour and its caption.

#include <QColor>
#include <QString>

#include <span>

namespace tessaly::assets {

enum class PictureShape {
    Phone, // touch-screen phone with a home button
    Android, // touch-screen phone with a row of keys under the screen
    KeyboardPhone, // phone with a keyboard under the screen
    Tablet,
    WheelPlayer, // music player with a click wheel
    SlimPlayer, // small video player
    TvBox, // television with a set-top box
    Console,
    Handheld, // wide game handheld
    Convertible, // tablet with a keyboard cover
    Disc,
    VideoBadge,
    AudioBadge,
    HdBadge,
    WebBadge,
};

struct PictureDesign {
    const char* name; // the Icon of format.dat
    PictureShape shape;
    QColor colour;
    const char* caption; // under the drawing
    const char* badge = ""; // the big text of a badge
    const char* detail = ""; // a small second text (resolution, norm)
};

std::span<const PictureDesign> profilePictureDesigns();

} // namespace tessaly::assets
