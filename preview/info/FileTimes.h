#pragma once
// When a file was made, as the information window shows it.

#include <string>

namespace tessaly::info {

// The file's birth time where its file system keeps one, else its last
// modification, in local time as "yyyy-mm-dd,hh:mm:ss"; empty when the file
// cannot be read.
std::string CreatedText(const std::string& path);

// The same format for a time in seconds since the epoch.
std::string LocalTimeText(long long secondsSinceEpoch);

} // namespace tessaly::info
