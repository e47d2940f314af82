#pragma once
// The shipped profile tables turned into catalog records, in the order they
// are written to format.dat (grouped by category, so loading keeps it).

#include "TFormat.h"

#include <vector>

namespace tessaly::assets {

std::vector<TFormat> shippedCatalog();

} // namespace tessaly::assets
