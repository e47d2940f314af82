#pragma once
// A message of the logic below the windows in the window's language: its
// template translated under its context (the English one where no
// translation is known) and filled with its values, which stay as they are.

#include "tessaly/common/ShownMessage.h"

#include <QString>

namespace tessaly::platform {

QString TranslatedText(const ShownMessage& message);

} // namespace tessaly::platform
