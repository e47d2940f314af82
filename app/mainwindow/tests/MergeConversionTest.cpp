// Merge groups through the real converter: each source becomes a part in
// the merge folder with the group's profile, the parts of every complete
// group are joined into its output, and the folder is empty afterwards.

#include "BatchDriver.h"
#include "ConvertingProgram.h"

#include "MediaFixtures.h"
#include "MergeParts.h"
#include "TForm_Convert.h"

#include <fstream>

namespace {

namespace fs = std::filesystem;
using tessaly::testing::FixtureSpec;

// Sources of different sizes, rates and codecs; short, so the batch stays
// quick.
const FixtureSpec kSmallAvi { "small", "avi", ".avi", "mpeg4", 160, 120, 25, { { "libmp3lame", 2, 44100, 440 } }, 0.8,
    "" };
const FixtureSpec kLargeMp4 { "large", "mp4", ".mp4", "libx264", 320, 240, 30, { { "aac", 1, 48000, 660 } }, 0.5, "" };
const FixtureSpec kSilentMkv { "silent", "matroska", ".mkv", "mpeg4", 176, 144, 20, {}, 0.5, "" };

class MergeConversion : public ConvertingProgram {
protected:
    // Adds the sources, then turns them into a group row named name with
    // the sources as its children, as the merge tool leaves it.
    TTree& AddGroup(const std::string& name, const std::vector<FixtureSpec>& specs)
    {
        QStringList files;
        for (const FixtureSpec& spec : specs) {
            const fs::path file = folder.path / (name + "-" + std::to_string(files.size()) + spec.extension);
            std::string error;
            EXPECT_TRUE(tessaly::testing::writeFixture(spec, file, error)) << error;
            files << QString::fromStdString(file.string());
        }
        const int first = Model().TopLevelCount();
        EXPECT_EQ(Parts().Adder.AddFiles(files), static_cast<int>(specs.size()));
        TTree group = Record(first); // carries the profile as showing it leaves a row
        group.IsMerge = true;
        group.SourcePath = group.Caption = group.OutputBaseName = name;
        group.TaskId = Parts().TaskIds.Next();
        group.MergeCount = static_cast<std::int32_t>(specs.size());
        group.TargetWidth = group.TargetHeight = -1;
        // The rate the join writes, so that the parts are not re-timed.
        group.FrameRate = 25.0;
        const QModelIndex groupRow = Model().AddTask(group);
        QModelIndexList added;
        for (int i = 0; i < static_cast<int>(specs.size()); ++i) {
            TTree source = Record(first + i);
            source.MergeIndex = i + 1;
            source.TaskId = Parts().TaskIds.Next();
            Model().AddChild(groupRow, source, false);
            added << Model().TopLevel(first + i);
        }
        Model().RemoveRows(added);
        return Model().Record(Model().FindTask(group.TaskId));
    }

    void AddSingle(const std::string& name)
    {
        std::string error;
        const fs::path file = folder.path / (name + ".avi");
        ASSERT_TRUE(tessaly::testing::writeFixture(kSmallAvi, file, error)) << error;
        ASSERT_EQ(Parts().Adder.AddFiles({ QString::fromStdString(file.string()) }), 1);
    }

    void Run()
    {
        BatchDriver driver(*windows->Form_Convert);
        Form1().LumoButton_RUNClick();
        ASSERT_FALSE(driver.gaveUp);
        boxes = driver.boxes;
    }

    struct Converted {
        std::int64_t durationUs = 0;
        int width = 0;
        int height = 0;
        std::string videoCodec;
        int audioStreams = 0;
        std::string audioCodec;
    };

    static Converted Read(const fs::path& file)
    {
        tessaly::engine::TFFDecoder reader;
        Converted converted;
        EXPECT_TRUE(reader.ProbeOpen(file.string())) << file << ": " << reader.ProbeLastError();
        converted.durationUs = reader.ProbeFileInfo().durationUs;
        const auto video = reader.ProbeVideoInfo();
        converted.width = video.width;
        converted.height = video.height;
        converted.videoCodec = video.codecName;
        converted.audioStreams = reader.ProbeAudioCount();
        if (converted.audioStreams > 0)
            converted.audioCodec = reader.ProbeAudioInfo().codecName;
        return converted;
    }

    static std::int64_t Us(double seconds) { return static_cast<std::int64_t>(seconds * 1e6); }

    fs::path MergeFolder() const { return folder.path / "Merge"; }
    bool MergeFolderEmpty() const { return !fs::exists(MergeFolder()) || fs::is_empty(MergeFolder()); }

    TTree& Record(int row) { return Model().Record(Model().TopLevel(row)); }

    std::vector<Shown> boxes;
};

TEST_F(MergeConversion, TwoGroupsAreJoinedBesideASingleTask)
{
    AddGroup("Holiday", { kSmallAvi, kLargeMp4, kSmallAvi });
    AddSingle("single");
    AddGroup("Trip", { kSmallAvi, kLargeMp4 });
    Run();

    ASSERT_EQ(Model().TopLevelCount(), 3);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Record(row).State, TaskState::Done) << Record(row).Caption << warnings.join('\n').toStdString();
    struct Case {
        int row;
        const char* name;
        int width, height; // the first source's, as the target size was unset
    };
    const Case cases[] = { { 0, "Holiday", 160, 120 }, { 2, "Trip", 160, 120 } };
    for (const Case& c : cases) {
        const Converted joined = Read(output / (std::string(c.name) + "_(new).avi"));
        // The sources' lengths as probed when they were added. A part's
        // pictures run to the end of its sound, which the sound encoder
        // pads, so a part may gain up to two frames at 25 a second.
        const QModelIndex group = Model().TopLevel(c.row);
        std::int64_t sumUs = 0;
        for (int part = 0; part < Model().rowCount(group); ++part)
            sumUs += Model().Record(Model().index(part, 0, group)).Duration;
        const std::int64_t toleranceUs = Us(0.08) * Model().rowCount(group);
        EXPECT_NEAR(joined.durationUs, sumUs, toleranceUs) << c.name;
        EXPECT_EQ(joined.width, c.width) << c.name;
        EXPECT_EQ(joined.height, c.height) << c.name;
        EXPECT_EQ(joined.videoCodec, "mpeg4") << c.name;
        EXPECT_EQ(joined.audioCodec, "mp3") << c.name;
    }
    EXPECT_TRUE(fs::exists(output / "single_(new).avi"));
    // The join leaves these in the group's row.
    const TTree& holiday = Record(0);
    EXPECT_EQ(holiday.VideoBitRate, 0);
    EXPECT_EQ(holiday.FrameRate, 25.0);
    EXPECT_TRUE(MergeFolderEmpty());
}

TEST_F(MergeConversion, SilentSourceIsAskedAboutOnceAndTheOutputHasNoAudio)
{
    AddGroup("Quiet", { kSmallAvi, kSilentMkv, kSilentMkv });
    Run();

    EXPECT_EQ(warnings.filter(QStringLiteral("have no audio")).size(), 1);
    ASSERT_EQ(Record(0).State, TaskState::Done) << warnings.join('\n').toStdString();
    const Converted joined = Read(output / "Quiet_(new).avi");
    EXPECT_EQ(joined.audioStreams, 0);
    EXPECT_NEAR(joined.durationUs, Us(1.8), Us(0.12));
    EXPECT_TRUE(MergeFolderEmpty());
}

TEST_F(MergeConversion, GroupWithAFailedPartIsNotJoinedAndTheOtherGroupIs)
{
    AddGroup("Broken", { kSmallAvi, kSmallAvi });
    AddGroup("Whole", { kSmallAvi, kLargeMp4 });
    // The second source of the first group is damaged after it was added.
    const TTree& damaged = Model().Record(Model().index(1, 0, Model().TopLevel(0)));
    const std::string damagedCaption = damaged.Caption;
    std::ofstream(damaged.SourcePath, std::ios::trunc) << "no longer a video";
    Run();

    EXPECT_EQ(Record(0).State, TaskState::Failed);
    EXPECT_NE(Record(0).FailureReason.find(damagedCaption), std::string::npos) << Record(0).FailureReason;
    EXPECT_FALSE(fs::exists(output / "Broken_(new).avi"));
    EXPECT_EQ(Record(1).State, TaskState::Done);
    EXPECT_TRUE(fs::exists(output / "Whole_(new).avi"));
    EXPECT_TRUE(MergeFolderEmpty());
}

TEST_F(MergeConversion, ReadOnlyProgramFolderWritesThePartsIntoTheUsersCache)
{
    const fs::path user = folder.path / "user";
    const tessaly::settings::ProgramFolder readOnly(
        folder.path, { user / "config", folder.path / "cache", user / "Videos", user / "Pictures" });
    ASSERT_TRUE(readOnly.makeUserFolders());
    Start(readOnly);
    Prepare();
    fs::create_directories(MergeFolder());
    // Another copy's part in the program folder's Merge stays untouched.
    const fs::path foreign = MergeFolder() / "Other~2_1_(new).avi";
    std::ofstream(foreign) << "part";
    AddGroup("Cached", { kSmallAvi, kSmallAvi });

    std::vector<std::string> listed;
    BatchDriver driver(*windows->Form_Convert);
    driver.whileShowing = [&] {
        if (listed.empty() && fs::exists(folder.path / "cache" / "Merge"))
            for (const auto& entry : fs::directory_iterator(folder.path / "cache" / "Merge"))
                listed.push_back(entry.path().filename().string());
    };
    Form1().LumoButton_RUNClick();
    ASSERT_FALSE(driver.gaveUp);

    EXPECT_EQ(Record(0).State, TaskState::Done) << warnings.join('\n').toStdString();
    EXPECT_TRUE(fs::exists(output / "Cached_(new).avi"));
    EXPECT_FALSE(listed.empty());
    EXPECT_TRUE(fs::is_empty(folder.path / "cache" / "Merge"));
    EXPECT_TRUE(fs::exists(foreign));
}

} // namespace
