#pragma once
// What each shipped profile picture shows: a device silhouette or a format
// badge and its colour. The caption under it is not drawn in: the windows
// paint it in the user's language (tessaly/common/ProfilePictureCaptions.h).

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
    // Devices of recent years (screens to the edges) and services; these
    // show the detail in a corner chip, as the web badge does.
    IslandPhone, // phone with a camera pill in the glass
    PunchHolePhone, // phone with a camera dot in the glass
    SlimTablet, // thin-rimmed tablet held across
    FlatTv, // flat TV set on two feet
    StreamBox, // small square TV box with its remote
    TowerConsole, // console standing on end, with its controller
    VerticalBadge, // upright 9:16 frame
    MessageBadge, // speech bubble carrying a film
};

struct PictureDesign {
    const char* name; // the Icon of format.dat
    PictureShape shape;
    QColor colour;
    const char* badge = ""; // the big text of a badge
    const char* detail = ""; // a small second text (resolution, norm, codec)
};

std::span<const PictureDesign> profilePictureDesigns();

} // namespace tessaly::assets
