#pragma once
// A 4:3 source task padded to a widescreen profile and a temporary output
// folder, shared by the option builder's tests.

#include "BuilderSettings.h"
#include "TTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tessaly::testing {

// C:\in\clip.avi, 640 x 480 MPEG-4 at 25 fps and 1500 kbit/s, MP3 audio at
// 128 kbit/s, stereo, 44100 Hz, to an ".mp4" profile of 1280 x 720.
inline TTree PaddedWidescreenTask()
{
    TTree task;
    task.SourcePath = "/in/clip.avi";
    task.Caption = "clip.avi";
    task.OutputBaseName = task.SourcePath;
    task.TaskId = 7;
    task.ProfileName = "MP4 - HD 720p";
    task.State = TaskState::Ready;
    task.HasAudio = task.HasVideo = true;
    task.SourceWidth = 640;
    task.SourceHeight = 480;
    task.SourceBitRate = 1500000;
    task.SourceVideoCodec = "mpeg4";
    task.SourceFrameRate = 25;
    task.SourceAudioCodec = "mp3";
    task.SourceAudioBitRate = 128000;
    task.SourceChannels = 2;
    task.SourceSampleRate = 44100;
    task.OutputExt = ".mp4";
    task.TargetWidth = 1280;
    task.TargetHeight = 720;
    task.VideoBitRate = 2000000;
    task.FrameRate = 25;
    task.SampleRate = 48000;
    task.AudioBitRate = 160000;
    task.Channels = 2;
    task.VideoEncoder = task.AudioEncoder = "Smart Fit";
    task.AspectText = "Auto";
    task.Volume = -1;
    return task;
}

// A fresh, empty folder under the test area for each test.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* root = std::getenv("TESSALY_TEST_TMP");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) {
            if (c == '/')
                c = '_';
        }
        folder_
            = std::filesystem::path(root ? root : std::filesystem::temp_directory_path().string()) / "options" / name;
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        settings_.OutputFolder = folder_.string();
        settings_.MergeFolder = (folder_ / "Merge").string();
    }

    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string InFolder(const std::string& name) const { return (folder_ / name).string(); }

    void Touch(const std::string& name) const
    {
        std::filesystem::create_directories((folder_ / name).parent_path());
        std::FILE* file = std::fopen(InFolder(name).c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }

    std::filesystem::path folder_;
    BuilderSettings settings_;
};

} // namespace tessaly::testing
