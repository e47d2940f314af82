// A failed task's reason as a kind and its fields: the engine's English text
// stays what it always said, and the typed message the program reads for
// its windows is the same failure, with the file and the libraries' own
// words in their fields.

#include "ConvertTestSupport.h"
#include "av/FailureNote.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace tessaly::engine::convert_tests {
namespace {

namespace fs = std::filesystem;
using Kind = EngineMessageKind;

// A failed task's English text and its typed message.
struct TaskFailed {
    std::string text;
    EngineMessage message;
};

// Converts source into target with options as one task; nothing when the
// task could not be queued or did not fail (said as a test failure).
std::optional<TaskFailed> RunToFailure(
    const std::string& source, const std::string& target, const TOutputOptions& options = {})
{
    EventLoop loop;
    RecordingEncoder recorder(loop);
    TFFEncoder& encoder = recorder.encoder;
    const int task = encoder.AddTask(source, TInputOptions { source, "" });
    if (task < 0 || encoder.SetOutput(task, target, options) < 0) {
        ADD_FAILURE() << source << " not queued: " << encoder.LastFailureText();
        return std::nullopt;
    }
    encoder.StartTask(1);
    if (!recorder.waitForBatchEnd()) {
        ADD_FAILURE() << source << ": the batch did not end";
        return std::nullopt;
    }
    const TTerminateInfo* info = recorder.terminateOf(task);
    if (info == nullptr || !info->Failed) {
        ADD_FAILURE() << source << ": the task did not fail";
        return std::nullopt;
    }
    // Before any failure, and for a task that did not fail, there is no kind.
    EXPECT_EQ(encoder.TaskFailure(task + 1), EngineMessage {});
    return TaskFailed { info->FailureText, encoder.TaskFailure(task) };
}

// The English of every kind, as the engine said it before its failures had
// kinds; the command line and the logs show these.
TEST(FailureMessage, EachKindSaysItsEnglishAsBefore)
{
    struct Case {
        EngineMessage message;
        const char* english;
    };
    const Case cases[] = {
        { { Kind::SourceUnopened, "/m/a b.avi", "Invalid data found when processing input" },
            "/m/a b.avi: Invalid data found when processing input" },
        { { Kind::SourceIsFolder, "/m/d.mp4" }, "/m/d.mp4: is a folder, not a media file" },
        { { Kind::SourceNotRegular, "/m/p.mp4" }, "/m/p.mp4: is not a regular file" },
        { { Kind::SourceIsList, "/m/l.m3u8", "", "hls" },
            "/m/l.m3u8: is a list of other inputs (hls), which is not opened" },
        { { Kind::SourceLinkLoop, "/m/l.mp4" }, "/m/l.mp4: is a symbolic link that leads round in a loop" },
        { { Kind::SourceFolderDenied, "/m/x/y.mp4" },
            "/m/x/y.mp4: cannot be reached: permission denied on a folder of its path" },
        { { Kind::SourceOpenTooLong, "/m/s.ts" }, "/m/s.ts: opening took too long" },
        { { Kind::SourceRefersToOther, "/m/a.mov", "", "file:/etc/passwd" },
            "/m/a.mov: refers to another input (file:/etc/passwd), which is not opened" },
        { { Kind::SourceWithoutParameters, "/m/a.ts" }, "/m/a.ts: could not find codec parameters" },
        { { Kind::ReadFailed, "/m/a.avi", "I/O error" }, "Error reading /m/a.avi: I/O error" },
        { { Kind::ReadStalled, "/m/a.avi" }, "Error reading /m/a.avi: the source stopped yielding data" },
        { { Kind::SeekFailed, "/m/a.avi", "Operation not permitted" },
            "Cannot seek in /m/a.avi: Operation not permitted" },
        { { .kind = Kind::InputDamaged, .file = "/m/a.mpg", .count = 3 },
            "The input /m/a.mpg is damaged: 3 packet(s) could not be decoded" },
        { { Kind::NothingWritten, "/o/a.mp4" }, "No audio or video was written to /o/a.mp4" },
        { { Kind::NoVideoWritten, "/o/a.mp4" }, "No video was written to /o/a.mp4" },
        { { Kind::CreateFailed, "/o/a.mp4.part", "Permission denied" },
            "Cannot create /o/a.mp4.part: Permission denied" },
        { { Kind::NamesTaken, "/o/a.mp4" }, "Cannot create /o/a.mp4: every numbered name of it is taken" },
        { { Kind::WriteFailed, "/o/a.mp4.part", "No space left on device" },
            "Error writing /o/a.mp4.part: No space left on device" },
        { { Kind::HeaderFailed, "/o/a.mp4", "Invalid argument" },
            "Cannot write the header of /o/a.mp4: Invalid argument" },
        { { Kind::FinishFailed, "/o/a.mp4", "Invalid argument" }, "Error finishing /o/a.mp4: Invalid argument" },
        { { Kind::RenameFailed, "/o/a.mp4.part", "Read-only file system", "/o/a.mp4" },
            "Cannot rename /o/a.mp4.part to /o/a.mp4: Read-only file system" },
        { { .kind = Kind::EncoderUnopened, .detail = "Invalid argument", .name = "libx264" },
            "Cannot open the encoder libx264: Invalid argument" },
        { { .kind = Kind::EncodingFailed, .detail = "Invalid data found when processing input", .name = "aac" },
            "Error encoding with aac: Invalid data found when processing input" },
        // A value is never filled again: a "%2" in a file name stays.
        { { Kind::ReadFailed, "/m/100%2.avi", "I/O error" }, "Error reading /m/100%2.avi: I/O error" },
        { { Kind::Text, "", "Unterminated quote in the options: -vf \"x" },
            "Unterminated quote in the options: -vf \"x" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(av::EnglishText(c.message), c.english) << static_cast<int>(c.message.kind);
}

// A note found again by its text only while the text is still the one it
// made: a later failure with another text is told as that text.
TEST(FailureMessage, ANoteCountsOnlyForItsOwnText)
{
    av::FailureNote note;
    const std::string said = note.say({ Kind::ReadFailed, "/m/a.avi", "I/O error" });
    EXPECT_EQ(av::MessageOfText(said, { &note }), note.message());
    const EngineMessage other = av::MessageOfText("Unknown encoder 'x'", { &note, nullptr });
    EXPECT_EQ(other.kind, Kind::Text);
    EXPECT_EQ(other.detail, "Unknown encoder 'x'");
}

struct FailedSource {
    const char* label;
    // Prepares the source in the folder and returns its path.
    std::function<std::string(const fs::path&)> prepare;
    Kind kind;
    // The name field, where the kind has one.
    const char* name = "";
};

std::string writeFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

// Sources the converter cannot read: the termination event's English text
// is the typed message's, whose file is the source and whose detail, where
// there is one, the libraries' or the system's own words.
TEST(FailureMessage, ATaskThatCannotReadItsSourceSaysWhyAsAKind)
{
    const FailedSource cases[] = {
        { "text named .avi", [](const fs::path& d) { return writeFile(d / "notes.avi", "These are notes.\n"); },
            Kind::SourceUnopened },
        { "missing", [](const fs::path& d) { return (d / "gone.avi").string(); }, Kind::SourceUnopened },
        { "folder",
            [](const fs::path& d) {
                fs::create_directories(d / "sub.avi");
                return (d / "sub.avi").string();
            },
            Kind::SourceIsFolder },
        { "fifo",
            [](const fs::path& d) {
                ::mkfifo((d / "pipe.avi").c_str(), 0600);
                return (d / "pipe.avi").string();
            },
            Kind::SourceNotRegular },
        { "playlist",
            [](const fs::path& d) {
                return writeFile(d / "list.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\npart.mp4\n");
            },
            Kind::SourceIsList, "hls" },
        { "link loop",
            [](const fs::path& d) {
                fs::create_symlink("loop.avi", d / "loop.avi");
                return (d / "loop.avi").string();
            },
            Kind::SourceLinkLoop },
    };
    const fs::path folder = testFolder("failure-message");
    for (const FailedSource& c : cases) {
        const std::string source = c.prepare(folder);
        const std::optional<TaskFailed> failed = RunToFailure(source, (folder / "out.mp4").string());
        ASSERT_TRUE(failed) << c.label;
        const EngineMessage& message = failed->message;
        EXPECT_EQ(message.kind, c.kind) << c.label << ": " << failed->text;
        EXPECT_EQ(message.file, source) << c.label;
        EXPECT_EQ(message.name, c.name) << c.label;
        EXPECT_EQ(av::EnglishText(message), failed->text) << c.label;
        EXPECT_EQ(failed->text.rfind(source + ": ", 0), 0u) << c.label << ": " << failed->text;
        if (c.kind == Kind::SourceUnopened) {
            EXPECT_FALSE(message.detail.empty()) << c.label;
        }
    }
}

// The output's own failures are typed too: a name the system refuses.
TEST(FailureMessage, AnOutputThatCannotBeCreatedSaysWhyAsAKind)
{
    const fs::path folder = testFolder("failure-message-output");
    const std::string target = (folder / (std::string(300, 'n') + ".mp4")).string();
    const std::optional<TaskFailed> failed = RunToFailure(aviSource(160, 120, 0.5).string(), target);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->message.kind, Kind::CreateFailed) << failed->text;
    EXPECT_EQ(failed->message.file, target);
    EXPECT_EQ(failed->message.detail, "File name too long");
    EXPECT_EQ(failed->text, "Cannot create " + target + ": File name too long");
}

// An encoder that refuses what it was asked to open is named in the message.
TEST(FailureMessage, AnEncoderThatCannotOpenIsNamedAsAKind)
{
    const fs::path folder = testFolder("failure-message-encoder");
    TOutputOptions options;
    // The baseline profile has no 4:4:4 pictures.
    options.OptionText = " -vcodec libx264 -profile:v baseline -pix_fmt yuv444p -an";
    const std::optional<TaskFailed> failed
        = RunToFailure(aviSource(160, 120, 0.5).string(), (folder / "out.mp4").string(), options);
    ASSERT_TRUE(failed);
    const EngineMessage& message = failed->message;
    EXPECT_EQ(message.kind, Kind::EncoderUnopened) << failed->text;
    EXPECT_EQ(message.name, "libx264");
    EXPECT_FALSE(message.detail.empty());
    EXPECT_EQ(failed->text, "Cannot open the encoder libx264: " + message.detail);
}

} // namespace
} // namespace tessaly::engine::convert_tests
