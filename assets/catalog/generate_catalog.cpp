// Build tool: writes the shipped profile catalog to the path given, after
// checking it; a catalog that breaks a rule fails the build.

#include "CatalogChecks.h"
#include "FormatDatWriter.h"
#include "ShippedCatalog.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: generate_catalog <format.dat>\n";
        return 2;
    }
    const auto catalog = tessaly::assets::shippedCatalog();
    const auto problems = tessaly::assets::catalogProblems(catalog);
    for (const std::string& problem : problems)
        std::cerr << "catalog: " << problem << '\n';
    if (!problems.empty())
        return 1;

    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << tessaly::assets::formatDatText(catalog);
    out.close();
    if (!out) {
        std::cerr << "catalog: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
