#pragma once
// Shared set-up of the prober tests: the linked engine bound as the loaded
// one, and the standard fixtures generated once per test run.

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::engine::probe_tests {

void bindLinkedEngine();
// Path of a standard fixture (see MediaFixtures.h), generated on first use.
std::filesystem::path fixturePath(const std::string& name);
std::vector<std::string> splitReportLines(const std::string& report);
// Reads a codec name out of a report the way the media information window
// does: from the first label, up to the next comma, cut at the first space.
std::string codecAfter(const std::string& report, const std::string& label, std::size_t from = 0);

} // namespace tessaly::engine::probe_tests
