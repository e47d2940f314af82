// The catalog parser on any text: it either reads records or says where the
// text broke its grammar, never both, never neither.

#include "ProfileCatalog.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto result = tessaly::profiles::ParseCatalog(std::string_view(reinterpret_cast<const char*>(data), size));
    if (result.ok() == result.profiles.empty())
        __builtin_trap();
    if (!result.ok() && result.error.describe().empty())
        __builtin_trap();
    return 0;
}
