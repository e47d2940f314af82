// Build tool: writes the old-film overlay clip to the path given.

#include "OldFilmWriter.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: generate_oldfilm <oldfilm.dat>\n";
        return 2;
    }
    const std::string problem = tessaly::assets::writeOldFilmClip(argv[1], tessaly::assets::OldFilmClipSize {});
    if (!problem.empty()) {
        std::cerr << "old film: " << problem << '\n';
        return 1;
    }
    return 0;
}
