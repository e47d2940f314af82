// Which test-pattern graphs the prober accepts: only synthetic sources and
// plain converters, nothing that reads files, devices or the network.

#include "av/SecureInput.h"

#include <gtest/gtest.h>

namespace tessaly::engine::av {
namespace {

struct GraphCase {
    std::string graph;
    bool safe;
    std::string rejected;
};

class LavfiPolicy : public ::testing::TestWithParam<GraphCase> { };

TEST_P(LavfiPolicy, AcceptsOnlyHarmlessFilters)
{
    const GraphCase& c = GetParam();
    std::string rejected;
    EXPECT_EQ(lavfiGraphIsSafe(c.graph, rejected), c.safe) << c.graph;
    if (!c.safe) {
        EXPECT_EQ(rejected, c.rejected);
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, LavfiPolicy,
    ::testing::Values(GraphCase { "testsrc=size=64x48:rate=5:duration=1", true, "" },
        GraphCase { "sine=frequency=440:duration=2,volume=0.5", true, "" },
        GraphCase { "color=c=blue:size=50x24,pad=50:48:0:0:red", true, "" },
        GraphCase { "testsrc=size=64x48 [v]; sine [a]", true, "" },
        GraphCase { "color=c='red,movie':size=8x8", true, "" }, GraphCase { "movie=/etc/passwd", false, "movie" },
        GraphCase { "testsrc,drawtext=textfile=/etc/hostname", false, "drawtext" },
        GraphCase { "sine;amovie=x.wav", false, "amovie" }, GraphCase { "[in]scale=2:2,zmq", false, "zmq" },
        GraphCase { "", false, "" }));

} // namespace
} // namespace tessaly::engine::av
