#pragma once
// What a screen reader calls each box of the output settings panel and of
// its twin in the profile dialog. The labels on screen are shorter and not
// unique ("Encoder:" and "Bit Rate:" stand over a video and an audio box);
// the names say which.

#include "PanelBoxes.h"
#include "tessaly/common/Translatable.h"

#include <string_view>

namespace tessaly::panel {

constexpr std::string_view AccessibleBoxName(PanelBox box)
{
    switch (box) {
    case PanelBox::Resolution:
        return TESSALY_TR_NOOP("BoxNames", "Resolution");
    case PanelBox::VideoBitRate:
        return TESSALY_TR_NOOP("BoxNames", "Video bit rate");
    case PanelBox::FrameRate:
        return TESSALY_TR_NOOP("BoxNames", "Frame rate");
    case PanelBox::VideoEncoder:
        return TESSALY_TR_NOOP("BoxNames", "Video encoder");
    case PanelBox::Aspect:
        return TESSALY_TR_NOOP("BoxNames", "Aspect ratio");
    case PanelBox::Norm:
        return TESSALY_TR_NOOP("BoxNames", "Norm");
    case PanelBox::Channels:
        return TESSALY_TR_NOOP("BoxNames", "Channels");
    case PanelBox::AudioEncoder:
        return TESSALY_TR_NOOP("BoxNames", "Audio encoder");
    case PanelBox::Volume:
        return TESSALY_TR_NOOP("BoxNames", "Volume");
    case PanelBox::AudioBitRate:
        return TESSALY_TR_NOOP("BoxNames", "Audio bit rate");
    case PanelBox::SampleRate:
        return TESSALY_TR_NOOP("BoxNames", "Sample rate");
    case PanelBox::Subtitle:
        return TESSALY_TR_NOOP("BoxNames", "Subtitle");
    case PanelBox::VbrLevel:
        return TESSALY_TR_NOOP("BoxNames", "VBR quality");
    }
    return {};
}

} // namespace tessaly::panel
