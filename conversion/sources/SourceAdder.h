#pragma once
// Add Files and Add Folder: every source the prober can open becomes a new
// task row with a fresh TaskId, selected in turn and given the current
// profile. Files the prober refuses are skipped, and named to the user once
// the whole add has ended. Window events run between files, so a long folder
// keeps the window painting; the prober itself bounds the time one file may
// take.

#include "SourceFilters.h"
#include "SourcePicker.h"
#include "SubtitleFiles.h"
#include "TFFDecoder.h"
#include "TaskIdSource.h"
#include "TaskList.h"
#include "tessaly/common/HeldFlag.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace tessaly::sources {

struct SourceAdderHooks {
    // LumoButton_add and LumoButton_ADD1 together.
    std::function<void(bool enabled)> enableAddButtons;
    // MAIN_LOGO goes once the first row exists.
    std::function<void()> hideStartPicture;
    // The preview's total time label (Label7).
    std::function<void(const QString& text)> setTotalTime;
    // The hidden log (mmoLog).
    std::function<void(const QString& line)> appendLog;
    // Once per add that skipped files: "<file name>: <why>" for each.
    std::function<void(const QStringList& skipped)> reportSkipped;
    // A folder held no file the program takes.
    std::function<void(const QString& folder)> reportNothingFound;
    // ShowProfile with the profile bar's current profile, on the selected row.
    std::function<void()> applyCurrentProfile;
    // The selection-change handler (Tree1Change) for a row.
    std::function<void(const QModelIndex& row)> selectionChanged;
    // Gives Tree1 the keyboard focus.
    std::function<void()> focusList;
};

class SourceAdder : public QObject {
    Q_OBJECT

public:
    SourceAdder(tasklist::TaskList& list, engine::TFFDecoder& probe, TaskIdSource& taskIds, HeldFlag& panelUpdating);
    ~SourceAdder() override;

    void SetHooks(SourceAdderHooks hooks) { hooks_ = std::move(hooks); }
    void UsePicker(std::unique_ptr<SourcePicker> picker) { picker_ = std::move(picker); }

    // Handlers: the add buttons and File > "Add Files"; File > "Add Folder".
    void LumoButton_addClick(QWidget* parent);
    void N34531Click(QWidget* parent);

    // The work behind them, for paths already chosen (UTF-8 file system
    // paths). Return how many rows were added.
    int AddFiles(const QStringList& files);
    int AddFolder(const QString& folder, FolderScan scan = FolderScan::Flat);
    // Dropped paths: files as with Add Files, each folder as with Add Folder.
    int AddDropped(const QStringList& paths);

    // True while an add runs; a second add asked for meanwhile (from the menu
    // or a drop while events run) is refused.
    bool Busy() const { return busy_; }

private:
    // Probes one file and adds its row; invalid when the file was skipped.
    // The subtitle files beside it come from the folders of this add.
    QModelIndex AddSource(const QString& path, run::SubtitleFolders& subtitleFolders);
    int AddEachFile(const QStringList& files);
    int AddEachInFolder(const QString& folder, FolderScan scan);
    // why goes to the log as it is; shownWhy, the same in the windows'
    // language, to the notice.
    void Skipped(const QString& path, const QString& why, const QString& shownWhy);
    void ReportSkipped();

    tasklist::TaskList& list_;
    engine::TFFDecoder& probe_;
    TaskIdSource& taskIds_;
    HeldFlag& panelUpdating_;
    SourceAdderHooks hooks_;
    std::unique_ptr<SourcePicker> picker_;
    bool busy_ = false;
    QStringList skipped_;
};

} // namespace tessaly::sources
