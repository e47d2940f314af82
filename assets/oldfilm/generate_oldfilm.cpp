// Build tool: writes the old-film overlay clip to the path given.

#include "OldFilmWriter.h"

extern "C" {
#include <libavutil/log.h>
}

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: generate_oldfilm <oldfilm.dat>\n";
        return 2;
    }
    // The JPEG pixel format is the one Motion JPEG wants; the scaler's
    // notice about it is noise in the build log.
    av_log_set_level(AV_LOG_ERROR);
    const std::string problem = tessaly::assets::writeOldFilmClip(argv[1], tessaly::assets::OldFilmClipSize {});
    if (!problem.empty()) {
        std::cerr << "old film: " << problem << '\n';
        return 1;
    }
    return 0;
}
