#pragma once
// The thirteen texts of the information window, from what the prober says
// of the source.

#include "tessaly/common/ShownMessage.h"
#include "tessaly/engine/ProbeTypes.h"

#include <string>

namespace tessaly::info {

struct SourceFacts {
    std::string path; // the file as the program knows it, UTF-8
    std::string report; // the prober's text report
    engine::TVideoStreamInfo video;
    engine::TAudioStreamInfo audio;
    std::string created; // CreatedText of the file
};

struct SourceDescription {
    std::string name;
    std::string duration;
    std::string bitRate;
    std::string location; // the folder, ending in "/"
    std::string fileSize;
    std::string created;
    std::string videoEncoder;
    ShownMessage resolution; // "640 X 480 pixels", with the turn of a turned picture
    std::string frameRate;
    std::string audioEncoder;
    std::string audioBitRate;
    std::string sampleRate;
    std::string channels;
};

// Name and location come from the path itself (a comma in a file name is
// part of it); the other basic values are cut out of the report. A file
// without video or audio leaves that group's boxes empty.
// A bit rate as the window writes every one: whole kilobits with thousands
// separated, "1,362 kbit/s".
std::string BitRateText(std::int64_t bitRateBps);

SourceDescription DescribeSource(const SourceFacts& facts);

// "#.##": at most two decimals, no trailing zeros ("25", "29.97").
std::string FrameRateText(int numerator, int denominator);

} // namespace tessaly::info
