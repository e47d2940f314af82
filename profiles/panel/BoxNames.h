#pragma once
// What a screen reader calls each box of the output settings panel and of
// its twin in the profile dialog. The labels on screen are shorter and not
// unique ("Encoder:" and "Bit Rate:" stand over a video and an audio box);
// the names say which.

#include "PanelBoxes.h"

#include <string_view>

namespace tessaly::panel {

constexpr std::string_view AccessibleBoxName(PanelBox box)
{
    switch (box) {
    case PanelBox::Resolution:
        return "Resolution";
    case PanelBox::VideoBitRate:
        return "Video bit rate";
    case PanelBox::FrameRate:
        return "Frame rate";
    case PanelBox::VideoEncoder:
        return "Video encoder";
    case PanelBox::Aspect:
        return "Aspect ratio";
    case PanelBox::Norm:
        return "Norm";
    case PanelBox::Channels:
        return "Channels";
    case PanelBox::AudioEncoder:
        return "Audio encoder";
    case PanelBox::Volume:
        return "Volume";
    case PanelBox::AudioBitRate:
        return "Audio bit rate";
    case PanelBox::SampleRate:
        return "Sample rate";
    case PanelBox::Subtitle:
        return "Subtitle";
    case PanelBox::VbrLevel:
        return "VBR quality";
    }
    return {};
}

} // namespace tessaly::panel
