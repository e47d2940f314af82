#pragma once
// Where the descriptor is fetched from. Setup.ini [Update] Server names the
// server: a bare host (HTTPS), or an address whose scheme is "https" or,
// only when written out, "http", with an optional port.

#include <QUrl>

#include <string>

namespace tessaly::update {

inline constexpr const char* kUpdateSection = "Update";
inline constexpr const char* kServerKey = "Server";
inline constexpr const char* kDefaultServer = "https://update.tessalypro.example";
inline constexpr const char* kDescriptorPath = "/update/kelvo/up.txt";

// The descriptor's address for the setting's text; an empty (invalid) URL
// when the text names no usable server.
QUrl DescriptorUrl(const std::string& serverSetting);

} // namespace tessaly::update
