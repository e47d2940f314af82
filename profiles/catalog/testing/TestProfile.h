#pragma once
// A catalog profile for tests, told in the few fields a test cares about;
// every field it does not name keeps TFormat's default.
//
//   TFormat mp4 = testing::TestProfile(".mp4").Name("MP4 Video").Size(1280, 720).VideoRates(2'000'000, 25);

#include "TFormat.h"

#include <cstdint>
#include <string>
#include <utility>

namespace tessaly::testing {

class TestProfile {
public:
    explicit TestProfile(std::string extension) { profile_.Extension = std::move(extension); }

    TestProfile& Name(std::string name) { return Set(profile_.Name, std::move(name)); }
    TestProfile& Id(std::int32_t id) { return Set(profile_.Id, id); }
    TestProfile& Category(std::int32_t categoryId) { return Set(profile_.categoryid, categoryId); }
    TestProfile& Icon(std::string icon) { return Set(profile_.Icon, std::move(icon)); }
    TestProfile& Description(std::string text) { return Set(profile_.Description, std::move(text)); }
    TestProfile& Extra(std::string extra) { return Set(profile_.Extra, std::move(extra)); }
    // A user profile's modes: a constant quality, a size in bytes to fit.
    TestProfile& Quality(std::int32_t crf) { return Set(profile_.Video_Quality, crf); }
    TestProfile& FitSize(std::int64_t bytes) { return Set(profile_.Fit_Size, bytes); }

    // -1 x -1 keeps the source's size; 0 x 0 is an audio profile.
    TestProfile& Size(std::int32_t width, std::int32_t height)
    {
        profile_.Width = width;
        profile_.Height = height;
        return *this;
    }
    TestProfile& VideoRates(std::int64_t bitRateBps, double frameRate)
    {
        profile_.Video_Bitrate = bitRateBps;
        profile_.Frame_Rate = frameRate;
        return *this;
    }
    TestProfile& AudioRates(std::int64_t bitRateBps, std::int64_t sampleRateHz, std::int32_t channels)
    {
        profile_.Audio_Bitrate = bitRateBps;
        profile_.Sample_Rate = sampleRateHz;
        profile_.Channels = channels;
        return *this;
    }
    TestProfile& Norm(std::int32_t norm) { return Set(profile_.Norm, norm); }

    // What the encoder boxes offer (the comma lists) and preselect.
    TestProfile& VideoEncoders(std::string choices, std::string chosen)
    {
        profile_.VideoEnclist = std::move(choices);
        return Set(profile_.VideoEncoder, std::move(chosen));
    }
    TestProfile& AudioEncoders(std::string choices, std::string chosen)
    {
        profile_.AudioEnclist = std::move(choices);
        return Set(profile_.AudioEncoder, std::move(chosen));
    }

    // The comma lists of the settings panel's boxes.
    TestProfile& SizeChoices(std::string sizes) { return Set(profile_.Resolutions, std::move(sizes)); }
    TestProfile& VideoRateChoices(std::string bitRates, std::string frameRates)
    {
        profile_.VideoBitrates = std::move(bitRates);
        return Set(profile_.FrameRates, std::move(frameRates));
    }
    TestProfile& AudioRateChoices(std::string bitRates, std::string sampleRates, std::string channels)
    {
        profile_.AudioBitrates = std::move(bitRates);
        profile_.SampleRates = std::move(sampleRates);
        return Set(profile_.ChannelList, std::move(channels));
    }

    operator TFormat() const { return profile_; }

private:
    template <typename Field, typename Value> TestProfile& Set(Field& field, Value&& value)
    {
        field = std::forward<Value>(value);
        return *this;
    }

    TFormat profile_;
};

} // namespace tessaly::testing
