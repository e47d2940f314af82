// The sampled size in the main window: choosing a quality entry shows
// "≈ … MB" once the sample has run, without waiting in the handler; another
// entry starts another sample, going back shows the kept estimate at once,
// a bit rate shows the rates' estimate; and the batch writes a file within
// a fifth of the shown size.

#include "ConvertingProgram.h"

#include "PanelRules.h"
#include "mainwindow/SampledSizeColumn.h"

#include <QTest>

#include <cstdlib>
#include <string>

namespace {

constexpr int kSampleTimeoutMs = 60'000;

tessaly::testing::FixtureSpec QualitySource()
{
    return { "pattern", "mp4", ".mp4", "libx264", 320, 240, 25, { { "aac" } }, 20.0 };
}

bool Sampled(const std::string& text)
{
    return text.starts_with("\u2248 ");
}

class SampledSize : public ToolConversion {
protected:
    SampledSize()
        : ToolConversion(QualitySource())
    {
        const auto& catalog = Parts().ProfileCatalog;
        for (std::size_t i = 0; i < catalog.size(); ++i)
            if (catalog[i].Name == "MP4 Video (H.264)")
                Parts().ApplyChosenProfile(static_cast<int>(i));
        // At the idle priority the program uses, a sample could wait behind
        // the rest of a busy test run.
        auto* column = Form1().findChild<SampledSizeColumn*>();
        EXPECT_NE(column, nullptr);
        if (column)
            column->SetSamplePriority(tessaly::engine::TThreadPriority::Normal);
    }

    void Choose(std::string_view entry)
    {
        QComboBox& box = Form1().SettingsPanel.video_quality;
        const int index = box.findText(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
        ASSERT_GE(index, 0) << entry;
        box.setCurrentIndex(index);
    }

    std::string Shown() { return Task().EstimatedSizeText; }

    // The megabytes of "≈ 0.42 MB".
    double ShownMegabytes() { return std::strtod(Shown().c_str() + std::string("\u2248 ").size(), nullptr); }
};

TEST_F(SampledSize, AQualityEntryShowsTheSampledSizeAndAChangeSamplesAgain)
{
    using tessaly::panel::kQualityEntries;
    Choose(kQualityEntries[1]);
    EXPECT_FALSE(Sampled(Shown())) << "the rates' estimate until the sample has run";
    QTRY_VERIFY_WITH_TIMEOUT(Sampled(Shown()), kSampleTimeoutMs);
    const std::string good = Shown();

    Choose(kQualityEntries[2]);
    EXPECT_FALSE(Sampled(Shown()));
    QTRY_VERIFY_WITH_TIMEOUT(Sampled(Shown()), kSampleTimeoutMs);
    const std::string small = Shown();
    EXPECT_NE(small, good);

    Choose(kQualityEntries[1]);
    EXPECT_EQ(Shown(), good) << "kept for the source and settings";

    Form1().SettingsPanel.video_quality.setCurrentIndex(0);
    EXPECT_FALSE(Sampled(Shown())) << Shown();

    Choose(kQualityEntries[1]);
    ASSERT_EQ(Shown(), good);
    const double estimated = ShownMegabytes();
    ASSERT_TRUE(ConvertChecked());
    const auto written = std::filesystem::file_size(output / (source.stem().string() + "_(new).mp4"));
    EXPECT_NEAR(estimated * 1048576.0 / static_cast<double>(written), 1.0, 0.2) << good << " for " << written;
}

} // namespace
