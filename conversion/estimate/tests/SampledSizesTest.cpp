// Which samples run, wait and are cancelled as rows change, and that an
// outcome reaches a row only while the row still stands as sampled.

#include "SampledSizes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tessaly::estimate {
namespace {

// Samples that end when the test says.
struct Started {
    std::uint64_t number = 0;
    std::int32_t taskId = 0;
    std::shared_ptr<bool> cancelled = std::make_shared<bool>(false);
};

class FakeSample final : public RunningSample {
public:
    explicit FakeSample(std::shared_ptr<bool> cancelled)
        : cancelled_(std::move(cancelled))
    {
    }
    void Cancel() override { *cancelled_ = true; }

private:
    std::shared_ptr<bool> cancelled_;
};

class SampledSizesTest : public ::testing::Test {
protected:
    SampledSizes sizes_ { [this](SampleRequest request, std::uint64_t number) {
        started_.push_back({ number, request.task.TaskId });
        return std::make_unique<FakeSample>(started_.back().cancelled);
    } };
    std::vector<Started> started_;

    std::vector<ShownEstimate> Look(std::int32_t taskId, const std::string& key)
    {
        SampleRequest request;
        request.task.TaskId = taskId;
        return sizes_.Look(taskId, key, request);
    }
    static SampleOutcome Bytes(std::uint64_t bytes) { return { .bytes = bytes }; }
};

using Shown = std::vector<ShownEstimate>;

TEST_F(SampledSizesTest, AnEstimateIsShownWhenItsSampleEndsAndKeptForItsSettings)
{
    EXPECT_EQ(Look(1, "crf 22"), Shown {});
    ASSERT_EQ(started_.size(), 1u);
    EXPECT_EQ(sizes_.SampledRow(), 1);
    EXPECT_EQ(sizes_.Finished(started_[0].number, Bytes(12'897'485)), (Shown { { 1, "\u2248 12.3 MB" } }));
    EXPECT_EQ(sizes_.SampledRow(), std::nullopt);

    // The same settings again, on this row or another: known at once.
    EXPECT_EQ(Look(1, "crf 22"), (Shown { { 1, "\u2248 12.3 MB" } }));
    EXPECT_EQ(Look(2, "crf 22"), (Shown { { 2, "\u2248 12.3 MB" } }));
    EXPECT_EQ(started_.size(), 1u);
}

TEST_F(SampledSizesTest, AChangeCancelsTheSampleAndItsLateOutcomeIsNotShown)
{
    Look(1, "crf 18");
    Look(1, "crf 28");
    ASSERT_EQ(started_.size(), 2u);
    EXPECT_TRUE(*started_[0].cancelled);
    EXPECT_FALSE(*started_[1].cancelled);
    EXPECT_EQ(sizes_.SampledRow(), 1);

    // The cancelled sample's end arrives after the change, even with bytes
    // (it ended just as it was cancelled): the row does not show them.
    EXPECT_EQ(sizes_.Finished(started_[0].number, Bytes(50'000'000)), Shown {});
    EXPECT_EQ(sizes_.Finished(started_[1].number, Bytes(1'048'576)), (Shown { { 1, "\u2248 1.0 MB" } }));

    // A sample that ends after its row changed to settings known already
    // shows nothing either.
    Look(1, "crf 22");
    Look(1, "crf 28");
    EXPECT_EQ(sizes_.Finished(started_[2].number, Bytes(5'000'000)), Shown {});
    // Bytes hold for the settings they were sampled with, whoever asked.
    EXPECT_EQ(Look(1, "crf 18"), (Shown { { 1, "\u2248 47.7 MB" } }));
    EXPECT_EQ(Look(1, "crf 22"), (Shown { { 1, "\u2248 4.8 MB" } }));
    EXPECT_EQ(started_.size(), 3u);
}

TEST_F(SampledSizesTest, RowsWaitTheirTurnAndLeaveTheQueueWhenGone)
{
    Look(1, "a");
    Look(2, "b");
    Look(3, "c");
    ASSERT_EQ(started_.size(), 1u) << "one sample at a time";
    EXPECT_EQ(sizes_.Forget(2), Shown {});
    EXPECT_EQ(sizes_.Finished(started_[0].number, Bytes(2'097'152)), (Shown { { 1, "\u2248 2.0 MB" } }));
    ASSERT_EQ(started_.size(), 2u);
    EXPECT_EQ(started_[1].taskId, 3) << "the removed row was skipped";

    // Forgetting the sampled row stops its sample; the next one starts.
    Look(4, "d");
    sizes_.Forget(3);
    EXPECT_TRUE(*started_[1].cancelled);
    ASSERT_EQ(started_.size(), 3u);
    EXPECT_EQ(started_[2].taskId, 4);
    EXPECT_EQ(sizes_.Finished(started_[1].number, SampleOutcome { .cancelled = true }), Shown {});
}

TEST_F(SampledSizesTest, RowsOfTheSameSettingsShareOneSampleAndAFailureIsNotRepeated)
{
    Look(1, "same");
    Look(2, "same");
    Look(3, "broken");
    EXPECT_EQ(sizes_.Finished(started_[0].number, Bytes(1'048'576)),
        (Shown { { 1, "\u2248 1.0 MB" }, { 2, "\u2248 1.0 MB" } }));
    ASSERT_EQ(started_.size(), 2u);
    EXPECT_EQ(sizes_.Finished(started_[1].number, SampleOutcome { .failureText = "Invalid argument" }), Shown {});
    EXPECT_EQ(Look(3, "broken"), Shown {});
    EXPECT_EQ(started_.size(), 2u) << "settings that failed are not sampled again";
}

} // namespace
} // namespace tessaly::estimate
