#pragma once
// The working values of one BuildOutputOptions run, shared by the steps
// that live in their own files (bit rates, container rules).

#include "BuilderSettings.h"
#include "EngineOptions.h"
#include "MediaLookup.h"
#include "PictureGeometry.h"
#include "TTree.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace tessaly {

// "Smart Fit", "-1" and empty leave the choice of encoder to the builder.
inline bool IsAutomaticEncoder(std::string_view encoder)
{
    return encoder.empty() || encoder == "-1" || encoder == "Smart Fit";
}

struct OutputWork {
    OutputWork(TTree& task_, const BuilderSettings& settings_, const MediaLookup& media_, BuilderState& state_)
        : task(task_)
        , settings(settings_)
        , media(media_)
        , state(state_)
    {
    }

    TTree& task;
    const BuilderSettings& settings;
    const MediaLookup& media;
    BuilderState& state;

    TOutputOptions output;
    std::string Ext; // the output extension, later perhaps a whole file-name ending
    std::string DefVideoEnc; // the container's default encoders
    std::string DefAudioEnc;
    std::string ChannelsText;
    std::string SampleRateText;
    std::string FrameRateText;
    std::string AudioCodec;
    std::string VideoCodec;
    // Constant quality instead of a bit rate (the task's VideoQuality, for
    // an encoder that takes one).
    bool QualityMode = false;
    // The video bit rate that fits the task's size to fit (TargetSize.h);
    // 0 when the task asks no size.
    std::int64_t FitVideoBitRateBps = 0;
    // x265's own settings ("pools=4"), written as one -x265-params at the
    // end, with the passes' settings when the task has two passes.
    std::string X265Settings;
    PictureGeometry geometry;
    // The subtitles filter that paints a text track into the picture, put
    // after the geometry's chain; empty when none is burned in.
    std::string BurnFilter;

    // The rate the output is written at: FrameRateText ("25", "30000/1001"),
    // or the source's when none is asked.
    double OutputFrameRate() const
    {
        if (FrameRateText.empty())
            return task.SourceFrameRate;
        const auto slash = FrameRateText.find('/');
        const double num = std::strtod(FrameRateText.c_str(), nullptr);
        if (slash == std::string::npos)
            return num;
        const double den = std::strtod(FrameRateText.c_str() + slash + 1, nullptr);
        return den > 0 ? num / den : 0;
    }

    void AddOption(std::string_view option)
    {
        output.OptionText += ' ';
        output.OptionText += option;
    }
};

} // namespace tessaly
