// The information window over generated files, through the real prober.

#include "EngineLibrary.h"
#include "MediaFixtures.h"
#include "TForm_info.h"
#include "language/UiLanguage.h"
#include "shell/FakeShell.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using tessaly::testing::standardFixture;

// Each test gets a new prober, shell and window, while the generated files are written once for
// the whole suite and only read by the tests.
class InfoWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Bound here because the suite's set-up runs before the first fixture object, and with it
        // the first prober, is built.
        tessaly::engine::EngineLibrary::instance().bindLinked(TessalyEngineApi());
        folder = tessaly::testing::freshTestFolder("info-window");
        std::string error;
        ASSERT_TRUE(tessaly::testing::writeFixture(standardFixture("mp4"), folder / "holiday, day 2.mp4", error))
            << error;
        ASSERT_TRUE(tessaly::testing::writeFixture(standardFixture("mp3"), folder / "song.mp3", error)) << error;
        ASSERT_TRUE(tessaly::testing::writeFixture(
            tessaly::testing::trackFixture("two-languages"), folder / "two languages.mkv", error))
            << error;
        // Plain text under a media name: the file exists but cannot be probed. The temporary
        // stream is closed at the end of the statement, so the text is on disk before a test opens
        // it.
        std::ofstream(folder / "broken.mp4") << "not a media file";
    }

    // Shows the window for the file as the menu item does and lets pending
    // events run.
    void Show(const fs::path& file)
    {
        // Set before show(), which calls showEvent, and through it the previewFile function,
        // before it returns.
        preview = QString::fromStdString(file.string());
        window.show();
        // Delivers the queued reject of a failed open, so a test can check isVisible() right after
        // Show.
        QApplication::processEvents();
    }

    static inline fs::path folder;
    tessaly::engine::TFFDecoder probe;
    tessaly::platform::FakeShell shell;
    QString preview;
    // Declared last: it holds references to the prober and the shell and reads preview through the
    // lambda, so it has to be built after them and destroyed before them.
    TForm_info window { probe, shell, [this] { return preview; } };
};

TEST_F(InfoWindow, ShowsAVideoFileWhoseNameHasAComma)
{
    Show(folder / "holiday, day 2.mp4");
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.Edit1.text(), QStringLiteral("holiday, day 2.mp4"));
    // The location keeps its closing slash, which the folder's own path lacks.
    EXPECT_EQ(window.edit4.text(), QString::fromStdString(folder.string() + "/"));
    EXPECT_EQ(window.Edit2.text(), QStringLiteral("00:00:02.000"));
    EXPECT_EQ(window.edit7.text(), QStringLiteral("h264"));
    EXPECT_EQ(window.edit8.text(), QStringLiteral("320 X 240 pixels"));
    EXPECT_EQ(window.edit9.text(), QStringLiteral("25 fps"));
    EXPECT_EQ(window.edit10.text(), QStringLiteral("aac"));
    EXPECT_EQ(window.edit12.text(), QStringLiteral("44100 Hz"));
    EXPECT_EQ(window.edit13.text(), QStringLiteral("2"));
    // Size and date depend on the written file and the locale, so only their presence is checked.
    EXPECT_FALSE(window.edit5.text().isEmpty());
    EXPECT_FALSE(window.edit6.text().isEmpty());

    // Called directly; the fake shell records the path in opened, which must be exactly the text
    // of the location box.
    window.bsSkinButton1Click();
    EXPECT_EQ(shell.opened, QStringList { window.edit4.text() });

    window.Button_OK.click();
    EXPECT_FALSE(window.isVisible());
    // The click hides the window, hideEvent closes the prober, and an empty report is the sign of
    // it.
    EXPECT_FALSE(probe.ProbeReport().size() > 0) << "the prober is closed with the window";
}

TEST_F(InfoWindow, AudioOnlyLeavesTheVideoBoxesEmptyAndShowingAgainRefills)
{
    Show(folder / "song.mp3");
    EXPECT_EQ(window.edit7.text(), QString());
    EXPECT_EQ(window.edit8.text(), QString());
    EXPECT_EQ(window.edit9.text(), QString());
    EXPECT_EQ(window.edit10.text(), QStringLiteral("mp3"));
    EXPECT_EQ(window.edit11.text(), QStringLiteral("128 kbit/s"));
    // The window must be hidden first: show() on a visible window raises no second showEvent, and
    // the boxes would keep the old file.
    window.Button_cancel.click();

    Show(folder / "holiday, day 2.mp4");
    EXPECT_EQ(window.edit7.text(), QStringLiteral("h264"));
    window.Button_cancel.click();
}

TEST_F(InfoWindow, ListsEveryTrackAndTheChapters)
{
    Show(folder / "two languages.mkv");
    // Covers the numbering within each kind, the singular "1 channel", the quoted titles and the
    // flags of audio and subtitle tracks.
    EXPECT_EQ(window.StreamList.toPlainText(),
        QStringLiteral("Video 1: h264, 160 X 120\n"
                       "Audio 1: aac, 2 channels, 44100 Hz, eng, \"Main\"\n"
                       "Audio 2: aac, 1 channel, 44100 Hz, ger, \"Kommentar\", default\n"
                       "Subtitle 1: subrip, eng, default\n"
                       "Subtitle 2: subrip, ger, forced\n"
                       "Chapters: 2"));
    window.Button_cancel.click();
    // The second file replaces the whole list, and without chapters there is no closing line.
    Show(folder / "song.mp3");
    EXPECT_EQ(window.StreamList.toPlainText(), QStringLiteral("Audio 1: mp3, 2 channels, 44100 Hz"));
}

// The words are the window's language; codecs, numbers, language codes and
// titles are the file's own and stay as they are.
TEST_F(InfoWindow, SpeaksTheWindowsLanguage)
{
    // Installed after the fixture built the window; the texts checked below still come out German
    // because FormActivate translates them at each show.
    tessaly::platform::InstalledLanguage german;
    ASSERT_TRUE(german.Install(std::getenv("TESSALY_PROGRAM_DIR"), "de"));
    Show(folder / "two languages.mkv");
    // The resolution is a translated template, so its sign changes with the language. The size in
    // the stream list is built as a plain value and keeps its X.
    EXPECT_EQ(window.edit8.text(), QStringLiteral("160 \u00d7 120 Pixel"));
    EXPECT_EQ(window.StreamList.toPlainText(),
        QStringLiteral("Video 1: h264, 160 X 120\n"
                       "Audio 1: aac, 2 Kan\u00e4le, 44100 Hz, eng, \"Main\"\n"
                       "Audio 2: aac, 1 Kanal, 44100 Hz, ger, \"Kommentar\", Standard\n"
                       "Untertitel 1: subrip, eng, Standard\n"
                       "Untertitel 2: subrip, ger, erzwungen\n"
                       "Kapitel: 2"));
    window.Button_cancel.click();
}

TEST_F(InfoWindow, AFileThatCannotBeOpenedClosesTheWindowSilently)
{
    // One file that exists but holds no media and one that was never written: both must end the
    // same way.
    for (const fs::path& file : { folder / "broken.mp4", folder / "missing.mp4" }) {
        Show(file);
        EXPECT_FALSE(window.isVisible()) << file;
        EXPECT_EQ(window.Edit1.text(), QString());
    }
    // A failed open must not spoil the window or the prober for the next file.
    Show(folder / "song.mp3");
    EXPECT_TRUE(window.isVisible());
}

} // namespace
