// The guarded input opener: which test-pattern graphs it accepts (only
// synthetic sources and plain converters, nothing that reads files,
// devices or the network) and its deadline.

#include "av/SecureInput.h"
#include "ProbeTestSupport.h"

#include <gtest/gtest.h>

namespace tessaly::engine::av {
namespace {

// One graph and the expected verdict. rejected names the filter that caused the refusal and is
// compared only for refused graphs.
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

// Filters are found after commas, semicolons and link labels such as "[in]". A comma inside quotes
// is part of the value, so 'red,movie' does not count as a movie filter. An empty graph is refused
// with no filter to name.
INSTANTIATE_TEST_SUITE_P(Graphs, LavfiPolicy,
    ::testing::Values(GraphCase { "testsrc=size=64x48:rate=5:duration=1", true, "" },
        GraphCase { "sine=frequency=440:duration=2,volume=0.5", true, "" },
        GraphCase { "color=c=blue:size=50x24,pad=50:48:0:0:red", true, "" },
        GraphCase { "testsrc=size=64x48 [v]; sine [a]", true, "" },
        GraphCase { "color=c='red,movie':size=8x8", true, "" }, GraphCase { "movie=/etc/passwd", false, "movie" },
        GraphCase { "testsrc,drawtext=textfile=/etc/hostname", false, "drawtext" },
        GraphCase { "sine;amovie=x.wav", false, "amovie" }, GraphCase { "[in]scale=2:2,zmq", false, "zmq" },
        GraphCase { "", false, "" }));

TEST(SecureInputDeadline, OpeningStopsWhenTheBudgetIsSpent)
{
    const std::string path = probe_tests::fixturePath("mp4").string();
    InputLimits limits;
    // A budget of zero is spent at once, so the result does not depend on how fast the machine
    // opens the file.
    limits.openBudget = std::chrono::milliseconds(0);
    SecureInput input;
    std::string error;
    EXPECT_FALSE(input.open(path, "", limits, error));
    EXPECT_EQ(error, path + ": opening took too long");
    EXPECT_EQ(input.get(), nullptr);

    // The same object is used again with default limits, so a failed attempt must not block a
    // later one.
    EXPECT_TRUE(input.open(path, "", InputLimits {}, error)) << error;
    EXPECT_NE(input.get(), nullptr);
}

} // namespace
} // namespace tessaly::engine::av
