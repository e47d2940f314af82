#pragma once
// The numbers of the windows' size and date texts the way the language of
// the windows writes them (QLocale's default, which the installed language
// sets). The logic below the windows makes these texts in one fixed form;
// only what is shown changes, option texts and settings files never.

#include <QString>

#include <string_view>

namespace tessaly::platform {

// A size text "318.45 MB", "1.00 KB", "1024 BYTE" or an estimate "≈ 12.3 MB" with the locale's
// decimal separator and its unit's translation ("318,45 MB", "318,45 Mo");
// a text of another form ("---", empty) is shown as it is.
QString LocaleSizeText(std::string_view text);

// A local time "yyyy-mm-dd,hh:mm:ss" in the form the translation gives
// (German "dd.MM.yyyy, HH:mm:ss"); a text of another form is shown as it is.
QString LocaleDateTimeText(std::string_view text);

} // namespace tessaly::platform
