// The prober on any bytes: open, report, decode a few pictures and copy one
// out, as adding a file and showing its first picture does.

#include "FuzzFolder.h"
#include "probe/MediaProbe.h"

extern "C" {
#include <libavutil/log.h>
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    av_log_set_level(AV_LOG_QUIET);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const tessaly::fuzz::FuzzFolder folder("probe");
    const auto file = folder.write("input", data, size);
    tessaly::engine::MediaProbe probe;
    if (!probe.open(file.string(), {}))
        return 0;
    probe.report();
    probe.fileInfo();
    for (int i = 0; i < 3 && probe.decodeFrame(-1); ++i) { }
    tessaly::engine::Bitmap24 picture;
    probe.copyFrame(picture);
    return 0;
}
