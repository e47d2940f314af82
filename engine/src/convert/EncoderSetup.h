#pragma once
// Choosing and opening the encoders of a task and the filter chains that
// bring decoded frames to what the encoder takes, as the ffmpeg program
// does for the same options.

#include "ConvertOptions.h"
#include "PassLog.h"
#include "StreamPipe.h"
#include "av/AvPointers.h"
#include "av/FailureNote.h"

#include <string>

namespace tessaly::engine::convert {

// The named encoder, or the container's default for the media type.
const AVCodec* chooseEncoder(const std::string& name, const AVOutputFormat& format, const std::string& path,
    AVMediaType type, std::string& errorText);

// The code of a four-character tag ("DIVX"), padded with blanks.
unsigned int fourCC(const std::string& tag);

// True when the container takes streams of that type at all (an audio-only
// container drops the video without being told).
bool containerTakes(const AVOutputFormat& format, const std::string& path, AVMediaType type);

// The whole video chain: the window cut, the user's filters and the pixel
// formats the encoder takes.
std::string videoChain(const OutputSettings& settings, const StreamTiming& timing, const AVCodec& encoder);
std::string audioChain(const OutputSettings& settings, const StreamTiming& timing, const AVCodec& encoder);

// Opens the encoder for what the configured sink delivers; frameRate 0/1
// takes the rate the sink reports. A pass of a two-pass encode keeps its
// statistics in passLog, named after the output stream's index.
av::CodecContextPtr openVideoEncoder(const AVCodec& encoder, AVFilterContext& sink, const OutputSettings& settings,
    AVRational frameRate, bool globalHeader, PassLog& passLog, int streamIndex, std::string& errorText,
    av::FailureNote& failure);
av::CodecContextPtr openAudioEncoder(const AVCodec& encoder, AVFilterContext& sink, const OutputSettings& settings,
    bool globalHeader, std::string& errorText, av::FailureNote& failure);

} // namespace tessaly::engine::convert
