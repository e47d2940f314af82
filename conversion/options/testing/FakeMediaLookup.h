#pragma once
// Answers of an engine over FFmpeg 5.1 as built by Debian 12 (libx264,
// libmp3lame, libvorbis, libvpx, libtheora; no libfaac, no AMR encoder),
// from a table, so option tests need no engine. libfaac and the processor count are chosen
// per test.

#include "MediaLookup.h"

namespace tessaly {

class FakeMediaLookup : public MediaLookup {
public:
    FakeMediaLookup(bool hasLibfaac, int processorCount)
        : hasLibfaac_(hasLibfaac)
        , processorCount_(processorCount)
    {
    }

    EncoderLookup LookupDefaultEncoder(const std::string& fileName, MediaKind kind) const override;
    // The encoders of the table above; WebM and Ogg hold only their own codecs.
    EncoderFit CheckEncoder(const std::string& fileName, const std::string& encoderName, MediaKind kind) const override;
    std::string ChooseAacEncoder() const override { return hasLibfaac_ ? "libfaac" : "aac"; }
    int ProcessorCount() const override { return processorCount_; }

private:
    bool hasLibfaac_;
    int processorCount_;
};

} // namespace tessaly
