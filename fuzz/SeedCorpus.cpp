// Writes the fuzz targets' seed corpus into the folder given: every standard
// media fixture, short and small; the shipped catalog cut to one and to
// three records; a Setup.ini as the program writes it.
//
//   tessaly_fuzz_seeds FOLDER   makes FOLDER/media, FOLDER/catalog, FOLDER/ini

#include "FormatDatWriter.h"
#include "IniFile.h"
#include "MediaFixtures.h"
#include "RecentProfiles.h"
#include "SetupKeys.h"
#include "ShippedCatalog.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {

namespace fs = std::filesystem;

bool WriteMedia(const fs::path& folder)
{
    for (auto spec : tessaly::testing::standardFixtures()) {
        // A few frames are enough to reach every demuxer and decoder path
        // and keep each run short.
        spec.width = 64;
        spec.height = 48;
        spec.durationSeconds = 0.3;
        std::string error;
        if (!tessaly::testing::writeFixture(spec, folder / (spec.name + spec.extension), error)) {
            std::cerr << spec.name << ": " << error << '\n';
            return false;
        }
    }
    return true;
}

void WriteCatalogs(const fs::path& folder)
{
    const auto shipped = tessaly::assets::shippedCatalog();
    for (const std::size_t count : { std::size_t { 1 }, std::size_t { 3 } }) {
        const std::vector<TFormat> part(shipped.begin(), shipped.begin() + static_cast<long>(count));
        std::ofstream(folder / ("format-" + std::to_string(count) + ".dat"), std::ios::binary)
            << tessaly::assets::formatDatText(part);
    }
}

void WriteSetupIni(const fs::path& folder)
{
    using namespace tessaly::settings;
    const IniFile ini(folder / "Setup.ini");
    ini.WriteString(setup::kSetup, setup::kOutputDir, "/home/user/Videos/");
    ini.WriteInteger(setup::kSetup, setup::kBatchCount, 0);
    ini.WriteString(setup::kSetup, setup::kDate, "2024-05-01");
    ini.WriteInteger(setup::kSetup, setup::kDateCount, 3);
    ini.WriteBool(setup::kSetup, setup::kSound, true);
    WriteRecent(ini, { 4, 7, -1, 2 });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: tessaly_fuzz_seeds FOLDER\n";
        return 2;
    }
    const fs::path root = argv[1];
    for (const char* kind : { "media", "catalog", "ini" })
        fs::create_directories(root / kind);
    if (!WriteMedia(root / "media"))
        return 1;
    WriteCatalogs(root / "catalog");
    WriteSetupIni(root / "ini");
    return 0;
}
