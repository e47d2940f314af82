// Renders the splash, the main window (empty, with four made-up tasks, and playing a
// generated test clip through the engine's player), the clip's information
// window, the About box, the preferences dialog, the progress window (with a
// made-up batch), the popup profile menu, the profile settings dialog and
// the crop, clip and effect windows (on a generated test pattern: a
// rectangle drawn, a range typed, Brightness raised) and the merge window
// (two groups) into PNG files, on any Qt platform (the offscreen one needs
// no display).
//
//   take_screenshots <built program folder> <output folder>
//
// The windows run from a scratch program folder inside the output folder
// that links the built one's files, so the settings they write stay there,
// and speak the language the program would choose (LANGUAGE=de ...).

#include "AppWindows.h"
#include "ListedSource.h"
#include "MediaFixtures.h"
#include "TForm_About.h"
#include "TForm_Convert.h"
#include "TForm_Merge.h"
#include "TForm_Preferences.h"
#include "TForm_clip.h"
#include "TForm_crop.h"
#include "TForm_effect.h"
#include "TForm_info.h"
#include "TForm_seting.h"
#include "TLOGO_FLASH.h"
#include "ToolWindowDriving.h"
#include "language/StartLanguage.h"
#include "language/UiLanguage.h"
#include "mainwindow/testing/MainWindowAccess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>

namespace fs = std::filesystem;
using tessaly::testing::Inside;

namespace {

bool LinkProgramFiles(const fs::path& built, const fs::path& scratch)
{
    std::error_code error;
    fs::remove_all(scratch, error);
    fs::create_directories(scratch, error);
    for (const char* name :
        { "LibAV", "format.dat", "pictures", "Help.html", "Complete.wav", "data", "translations" }) {
        if (!fs::exists(built / name))
            continue;
        fs::create_symlink(built / name, scratch / name, error);
        if (error) {
            std::cerr << "cannot link " << (built / name) << ": " << error.message() << "\n";
            return false;
        }
    }
    return true;
}

bool Save(QWidget& window, const fs::path& file)
{
    window.ensurePolished();
    const QPixmap picture = window.grab();
    if (!picture.save(QString::fromStdString(file.string()))) {
        std::cerr << "cannot write " << file << "\n";
        return false;
    }
    std::cout << file.string() << "\n";
    return true;
}

// The main window with its File menu dropped down, composed by hand since a
// popup is a window of its own.
bool SaveWithMenu(TForm1& form, const fs::path& file)
{
    QPixmap picture = form.grab();
    const QList<QAction*> menus = form.bsSkinMainMenu1.actions();
    QMenu* fileMenu = menus.isEmpty() ? nullptr : menus.first()->menu();
    if (fileMenu) {
        fileMenu->ensurePolished();
        fileMenu->adjustSize();
        QPainter painter(&picture);
        painter.drawPixmap(4, 22, fileMenu->grab());
    }
    if (!picture.save(QString::fromStdString(file.string())))
        return false;
    std::cout << file.string() << "\n";
    return true;
}

// Four tasks as adding them would make them, without probing any file: the
// current profile for the videos, an audio profile for the song, one task
// converted already. The one with the longest name is selected.
void AddPictureTasks(TForm1& form)
{
    const struct {
        const char* path;
        const char* duration;
        const char* size;
        std::int64_t durationUs;
        bool video;
    } tasks[] = {
        { "/home/user/Videos/Holiday at the lake.mp4", "00:12:41", "318.45 MB", 761'000'000, true },
        { "/home/user/Videos/Birthday.avi", "00:03:05", "41.20 MB", 185'000'000, true },
        { "/home/user/Videos/Concert recording from the front row, second night.mkv", "01:47:05", "2.31 GB",
            6'425'000'000, true },
        { "/home/user/Music/Evening song.flac", "00:04:12", "28.73 MB", 252'000'000, false },
    };
    const auto audioProfile = std::find_if(Inside(form).ProfileCatalog.begin(), Inside(form).ProfileCatalog.end(),
        [](const TFormat& profile) { return profile.Width == 0; });
    tessaly::tasklist::TaskList& list = form.TaskList1;
    for (const auto& task : tasks) {
        const TTree record = tessaly::testing::ListedSourceRecord(
            { task.path, task.duration, task.size, task.durationUs, task.video }, Inside(form).TaskIds.Next());
        list.SelectOnly(list.Model().AddTask(record));
        const bool useAudioProfile = !task.video && audioProfile != Inside(form).ProfileCatalog.end();
        Inside(form).Settings.ShowProfile(useAudioProfile
                ? static_cast<int>(audioProfile - Inside(form).ProfileCatalog.begin())
                : Inside(form).Chooser.CurrentProfile);
    }
    list.Model().Record(list.Model().TopLevel(1)).State = TaskState::Done;
    form.MAIN_LOGO.hide();
    list.SelectOnly(list.Model().TopLevel(2));
}

// A batch of three tasks part-way through, for the progress window to
// paint; nothing converts.
class PictureBatch final : public tessaly::progress::BatchControl {
public:
    PictureBatch()
        : progress_({ 1, 2, 3 },
            { "/home/user/Videos/Output/Holiday at the lake_(new).mp4", "/home/user/Videos/Output/Birthday_(new).mp4",
                "/home/user/Videos/Output/Concert recording from the front row_(new).mp4" })
    {
        const auto noRow = [](std::int32_t) -> TTree* { return nullptr; };
        progress_.Progress({ 0, 42'000'000, 60'000'000 }, noRow);
        progress_.Progress({ 1, 5'000'000, 90'000'000 }, noRow);
        for (int second = 0; second < 12; ++second)
            progress_.Tick();
    }
    void Start() override { }
    void Pause() override { }
    void Resume() override { }
    void Stop() override { }
    bool InTray() const override { return false; }
    const tessaly::run::BatchProgress& Progress() const override { return progress_; }
    void Tick() override { }

private:
    tessaly::run::BatchProgress progress_;
};

bool SaveProgressWindow(TForm_Convert& progress, const fs::path& file)
{
    PictureBatch batch;
    progress.SetBatch(&batch);
    progress.Button_SP->setText(QStringLiteral("Pause"));
    progress.RepaintList();
    const bool saved = Save(progress, file);
    progress.SetBatch(nullptr);
    progress.Button_SP->setText(QStringLiteral("Start"));
    return saved;
}

// The main window playing a generated 640 x 360 clip, about a second in.
bool SavePlaying(TForm1& form, const fs::path& output)
{
    tessaly::testing::FixtureSpec spec = tessaly::testing::standardFixture("mp4");
    spec.width = 640;
    spec.height = 360;
    spec.durationSeconds = 5.0;
    const fs::path clip = output / "program" / "Test pattern.mp4";
    std::string error;
    if (!tessaly::testing::writeFixture(spec, clip, error)) {
        std::cerr << "cannot write the clip " << clip << ": " << error << "\n";
        return false;
    }
    form.TaskList1.Model().Clear();
    if (Inside(form).Adder.AddFiles({ QString::fromStdString(clip.string()) }) != 1) {
        std::cerr << "cannot add " << clip << "\n";
        return false;
    }
    emit form.LumoButton_play.OnClick();
    QElapsedTimer playing;
    playing.start();
    while (!playing.hasExpired(1200)) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    const bool saved = Save(form, output / "main-window-playing.png");
    emit form.LumoButton_stop.OnClick();
    return saved;
}

// The information window for the clip the main window previews.
bool SaveInformation(TForm_info& information, const fs::path& file)
{
    information.show();
    QApplication::processEvents();
    const bool saved = information.isVisible() && Save(information, file);
    information.hide();
    return saved;
}

// The main window with the popup profile menu open at Tools > "Add
// Profile"'s place and its Video group dropped out beside it, composed by
// hand since each menu is a window of its own.
bool SaveProfileMenu(TForm1& form, const fs::path& file)
{
    QPixmap picture = form.grab();
    QMenu& groups = Inside(form).ProfilesPopup.PROMenu;
    QMenu& video = Inside(form).ProfilesPopup.Group(1);
    const QPoint groupsAt(form.profile_bar.x() + 200, 60);
    groups.popup(form.mapToGlobal(groupsAt));
    groups.setActiveAction(video.menuAction());
    const QRect videoItem = groups.actionGeometry(video.menuAction());
    const QPoint videoAt = groupsAt + QPoint(groups.width() - 2, videoItem.top());
    video.popup(form.mapToGlobal(videoAt));
    QCoreApplication::processEvents();
    QPainter painter(&picture);
    painter.drawPixmap(groupsAt, groups.grab());
    painter.drawPixmap(videoAt, video.grab());
    painter.end();
    video.hide();
    groups.hide();
    if (!picture.save(QString::fromStdString(file.string())))
        return false;
    std::cout << file.string() << "\n";
    return true;
}

// The profile settings dialog as Edit > "Profile Settings" opens it for the
// selected task.
bool SaveProfileDialog(TForm_seting& dialog, const fs::path& file)
{
    bool saved = false;
    QTimer::singleShot(0, &dialog, [&] {
        saved = Save(dialog, file);
        dialog.accept();
    });
    dialog.Open();
    return saved;
}

// The pattern a tool window plays; empty when it cannot be written.
fs::path WritePattern(const fs::path& scratch, int seconds)
{
    const fs::path source = scratch / ("pattern-" + std::to_string(seconds) + "s.avi");
    std::string error;
    if (fs::exists(source)
        || tessaly::testing::writeFixture(
            { "pattern", "avi", ".avi", "mpeg4", 640, 480, 25, {}, static_cast<double>(seconds) }, source, error))
        return source;
    std::cerr << "cannot write " << source << ": " << error << "\n";
    return {};
}

// Runs open, which shows window modally; once ready() holds, set acts on
// the window, which is saved a moment later and closed.
template <typename Window>
bool SaveToolWindow(Window& window, const std::function<bool()>& ready, const std::function<void()>& set,
    const std::function<void()>& open, const fs::path& file)
{
    bool saved = false;
    tessaly::tools::testing::DriveModalWindow<Window>(
        window, ready,
        [&](Window&) {
            set();
            QThread::msleep(200);
            QApplication::processEvents();
            saved = Save(window, file);
            window.reject();
        },
        nullptr, open, -1, 20);
    return saved;
}

// The crop window on the pattern with a rectangle drawn, once its picture
// shows.
bool SaveCropWindow(TForm_crop& crop, const fs::path& scratch, const fs::path& file)
{
    const fs::path source = WritePattern(scratch, 1);
    TTree task = tessaly::testing::ListedSourceRecord({ source.string() }, 1);
    return !source.empty()
        && SaveToolWindow(
            crop, [&] { return crop.Image32.HasPicture(); },
            [&] {
                crop.PREVIEW_CHECK.click();
                crop.Image32.SetSelection({ 52, 38, 214, 160 });
                crop.RenderCropPreview();
            },
            [&] { crop.EditTask(task); }, file);
}

// The clip window on a 10 s pattern with the range 2.0 s to 5.5 s typed in,
// once the player has the source open.
bool SaveClipWindow(TForm_clip& clip, const fs::path& scratch, const fs::path& file)
{
    const fs::path source = WritePattern(scratch, 10);
    TTree task = tessaly::testing::ListedSourceRecord({ source.string() }, 1);
    return !source.empty()
        && SaveToolWindow(
            clip, [&] { return clip.LumoButton_play.isEnabled(); },
            [&] {
                clip.Edit1.setText(QStringLiteral("00:00:02.000"));
                clip.bsSkinButton1.click();
                clip.Edit2.setText(QStringLiteral("00:00:05.500"));
                clip.bsSkinButton2.click();
            },
            [&] { clip.EditTask(task); }, file);
}

// The effect window on the pattern with Brightness raised, once its picture
// shows.
bool SaveEffectWindow(TForm_effect& effect, const fs::path& scratch, const fs::path& file)
{
    const fs::path source = WritePattern(scratch, 1);
    TTree task = tessaly::testing::ListedSourceRecord({ source.string() }, 1);
    return !source.empty()
        && SaveToolWindow(
            effect, [&] { return effect.Image.HasPicture(); }, [&] { effect.Tabs[0].slider->setValue(60); },
            [&] { effect.EditTask(task, source.string()); }, file);
}

} // namespace

// The merge window with two groups, the first one's sources shown.
bool SaveMergeWindow(TForm_Merge& merge, const fs::path& file)
{
    const std::string videos = "/home/user/Videos/";
    tessaly::merge::MergeLists lists;
    lists.singles = { { videos + "Beach walk.mp4", 1 }, { videos + "Birthday.avi", 2 } };
    lists.groups = { { "Holiday", 10,
                         { { videos + "Holiday day 1.mp4", 3 }, { videos + "Holiday day 2.mp4", 4 },
                             { videos + "Holiday day 3.mov", 5 } } },
        { "Merged Item 1", 11, { { videos + "Trip part A.mkv", 6 }, { videos + "Trip part B.mkv", 7 } } } };
    std::int32_t nextId = 20;
    merge.Load(lists, [&nextId] { return nextId++; });
    merge.ListBox2.setCurrentRow(0);
    merge.ListBox2Click();
    return Save(merge, file);
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: take_screenshots <built program folder> <output folder>\n";
        return 2;
    }
    const fs::path built = fs::absolute(argv[1]);
    const fs::path output = fs::absolute(argv[2]);
    const fs::path scratch = output / "program";
    if (!LinkProgramFiles(built, scratch))
        return 1;

    // In the language the program would speak here (LANGUAGE=de and so on).
    const tessaly::settings::ProgramFolder programFolder(scratch);
    tessaly::platform::InstalledLanguage language;
    language.Install(scratch, tessaly::platform::StartLanguage(programFolder));
    AppWindows windows { programFolder };
    if (windows.TerminateRequested()) {
        std::cerr << "the program did not start from " << built << "\n";
        return 1;
    }
    TForm1& form = *windows.Form1;
    form.video_name1.setText(QString::fromStdString((fs::path("/home/user/Videos") / "Output").string()));
    bool saved = Save(form, output / "main-window.png");
    saved = SaveWithMenu(form, output / "main-window-menu.png") && saved;
    AddPictureTasks(form);
    saved = Save(form, output / "main-window-tasks.png") && saved;
    saved = Save(*windows.LOGO_FLASH, output / "splash.png") && saved;
    saved = Save(*windows.Form_About, output / "about.png") && saved;
    saved = Save(*windows.Form_Preferences, output / "preferences.png") && saved;
    saved = SaveProgressWindow(*windows.Form_Convert, output / "progress.png") && saved;
    saved = SaveProfileMenu(form, output / "profile-menu.png") && saved;
    saved = SaveProfileDialog(*windows.Form_seting, output / "profile-settings.png") && saved;
    saved = SavePlaying(form, output) && saved;
    saved = SaveInformation(*windows.Form_info, output / "information.png") && saved;
    saved = SaveCropWindow(*windows.Form_crop, scratch, output / "crop.png") && saved;
    saved = SaveClipWindow(*windows.Form_clip, scratch, output / "clip.png") && saved;
    saved = SaveEffectWindow(*windows.Form_effect, scratch, output / "effects.png") && saved;
    saved = SaveMergeWindow(*windows.Form_Merge, output / "merge.png") && saved;
    return saved ? 0 : 1;
}
