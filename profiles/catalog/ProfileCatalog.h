#pragma once
// The profile catalog: the shipped profiles of format.dat, sorted by
// category, to which the user profiles are appended. Every part of the
// program names a profile by its index in it.

#include "TFormat.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::profiles {

struct CatalogError {
    enum class Kind { None, Unreadable, Malformed };
    Kind kind = Kind::None;
    // Malformed only: the 1-based line where the reader stopped, what it
    // expected there and what it found.
    int lineNumber = 0;
    std::string expected;
    std::string found;

    // One line for the user, e.g. "format.dat, line 7: expected ...".
    std::string describe() const;
};

struct CatalogResult {
    std::vector<TFormat> profiles;
    CatalogError error;
    bool ok() const { return error.kind == CatalogError::Kind::None; }
};

// Parses the text of format.dat and sorts the records by category. A text
// that breaks the line grammar, or holds no record, gives a Malformed error
// and no profiles.
CatalogResult ParseCatalog(std::string_view text);

// Reads and parses the file; a file that cannot be read gives Unreadable.
CatalogResult LoadCatalog(const std::filesystem::path& file);

// Stable by category: records of one category keep their order in the file.
void SortByCategory(std::vector<TFormat>& profiles);

// The index of the last shipped profile, fixed after loading.
int CatalogCountOf(const std::vector<TFormat>& shippedProfiles);

// Lines ended by CR LF, LF or CR; a final line end adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace tessaly::profiles
