// Writes one of the crafted files whose header claims a picture far larger
// than its data, for the memory benchmark.
//
// usage: crafted_file_tool h264|y4m|png|bmp <width> <height> <output>

#include "CraftedHeaders.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s h264|y4m|png|bmp <width> <height> <output>\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    std::string errorText = "unknown kind " + kind;
    bool ok = false;
    if (kind == "h264")
        ok = tessaly::testing::writeClaimedSizeH264(argv[4], width, height, 25, errorText);
    else if (kind == "y4m")
        ok = tessaly::testing::writeClaimedSizeY4m(argv[4], width, height, errorText);
    else if (kind == "png")
        ok = tessaly::testing::writeClaimedSizePng(argv[4], width, height, errorText);
    else if (kind == "bmp")
        ok = tessaly::testing::writeClaimedSizeBmp(argv[4], width, height, errorText);
    if (!ok)
        std::fprintf(stderr, "%s\n", errorText.c_str());
    return ok ? 0 : 1;
}
