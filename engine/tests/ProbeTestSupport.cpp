/*
 * Binds the linked engine, writes media fixtures on demand and takes report texts apart. Decoder
 * tests bind the engine first and then open the path that fixturePath returns. The fixture folder
 * and the map of written files live as long as the process, so tests share the files and must not
 * change them.
 */
#include "ProbeTestSupport.h"

#include "EngineLibrary.h"
#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace tessaly::engine::probe_tests {

void bindLinkedEngine()
{
    EngineLibrary::instance().bindLinked(TessalyEngineApi());
}

std::filesystem::path fixturePath(const std::string& name)
{
    static const std::filesystem::path folder = testing::freshTestFolder("probe-fixtures");
    static std::map<std::string, std::filesystem::path> written;
    if (auto found = written.find(name); found != written.end())
        return found->second;
    const testing::FixtureSpec& spec = testing::standardFixture(name);
    const std::filesystem::path file = folder / (spec.name + spec.extension);
    std::string error;
    if (!testing::writeFixture(spec, file, error))
        throw std::runtime_error("fixture " + name + ": " + error);
    // Recorded only after a successful write, so a failed fixture is tried again on the next call.
    written.emplace(name, file);
    return file;
}

std::vector<std::string> splitReportLines(const std::string& report)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= report.size()) {
        const std::size_t end = report.find("\r\n", start);
        lines.push_back(report.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        // Skips both characters of the CR LF. A report that ends in CR LF therefore yields an
        // empty last line.
        start = end + 2;
    }
    return lines;
}

std::string codecAfter(const std::string& report, const std::string& label, std::size_t from)
{
    const std::size_t at = report.find(label, from);
    if (at == std::string::npos)
        return {};
    // Reads at most 51 characters, counted from the start of the label. "Video: h264 (High),
    // yuv420p" is cut at the comma to "h264 (High)" and then at the space to "h264".
    const std::size_t windowEnd = std::min(report.size(), at + 51);
    std::size_t stop = report.find(',', at);
    if (stop == std::string::npos || stop > windowEnd)
        stop = windowEnd;
    std::string value = report.substr(at + label.size(), stop - at - label.size());
    return value.substr(0, value.find(' '));
}

} // namespace tessaly::engine::probe_tests
