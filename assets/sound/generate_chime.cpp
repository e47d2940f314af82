// Build tool: writes the completion sound to the path given.

#include "Chime.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: generate_chime <Complete.wav>\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << tessaly::assets::waveFile(tessaly::assets::synthesiseChime(), tessaly::assets::kChimeSampleRate, 1);
    // Closing flushes the buffered bytes first, so the one check below covers a failed open, a
    // failed write and a failure at the very end.
    out.close();
    if (!out) {
        std::cerr << "chime: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
