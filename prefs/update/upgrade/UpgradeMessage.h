#pragma once
// A message of the updater: one English text with a place for what it is
// about (%1) and for the system's reason (%2), marked for the translation
// under "Upgrade". Standard error shows the English text; the message box
// translates the same text and fills it.

#include "tessaly/common/Translatable.h"

#include <string>
#include <vector>

namespace tessaly::upgrade {

inline constexpr const char* kMessageContext = "Upgrade";

struct UpgradeMessage {
    const char* text = nullptr;
    std::string subject;
    std::string reason;
};

std::string EnglishText(const UpgradeMessage& message);
// One message a line.
std::string EnglishText(const std::vector<UpgradeMessage>& lines);

} // namespace tessaly::upgrade
