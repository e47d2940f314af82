/*
 * Turns picked, listed or dropped paths into task rows. The entry points lead to AddEachFile or
 * AddEachInFolder, which hand one path at a time to AddSource; that probes the file, builds its
 * record, adds and selects the row and applies the current profile. Window events run between
 * files, so busy_ is set throughout to refuse a second add, and panelUpdating_ is held while rows
 * are selected in passing. Refused files gather in skipped_, and ReportSkipped hands them over
 * after the last file.
 */
#include "SourceAdder.h"

#include "EngineFailure.h"
#include "ReportCutting.h"
#include "SourceFilters.h"
#include "SourceRecord.h"
#include "WaitCursor.h"
#include "language/TranslatedMessage.h"
#include "tessaly/common/PathBytes.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <exception>
#include <filesystem>
#include <utility>

namespace tessaly::sources {

namespace {

// Closes the probe however the work on one file ends.
class ProbeCloser {
public:
    explicit ProbeCloser(engine::TFFDecoder& probe)
        : probe_(probe)
    {
    }
    ~ProbeCloser() { probe_.ProbeClose(); }
    // Not copyable, as a copy would close the probe a second time.
    ProbeCloser(const ProbeCloser&) = delete;
    ProbeCloser& operator=(const ProbeCloser&) = delete;

private:
    engine::TFFDecoder& probe_;
};

// Keeps the flag true for its own lifetime. It does not nest: an inner one would clear the flag
// while the outer add still runs, so busy_ is tested before one is made.
class BusyFlag {
public:
    explicit BusyFlag(bool& flag)
        : flag_(flag)
    {
        flag_ = true;
    }
    ~BusyFlag() { flag_ = false; }
    BusyFlag(const BusyFlag&) = delete;
    BusyFlag& operator=(const BusyFlag&) = delete;

private:
    bool& flag_;
};

// Handlers of clicks, menus and drops can run inside this call, so state such as busy_ must be
// right before it.
void LetEventsRun()
{
    QCoreApplication::processEvents();
}

} // namespace

// The list, probe, id source and flag are kept as references and must outlive this object. The
// dialog picker is a default that UsePicker can replace.
SourceAdder::SourceAdder(
    tasklist::TaskList& list, engine::TFFDecoder& probe, TaskIdSource& taskIds, HeldFlag& panelUpdating)
    : list_(list)
    , probe_(probe)
    , taskIds_(taskIds)
    , panelUpdating_(panelUpdating)
    , picker_(std::make_unique<DialogSourcePicker>())
{
    // Queued: the drop event returns before the (long) adding starts.
    connect(
        &list_.Model(), &tasklist::TaskListModel::pathsDropped, this,
        [this](const QStringList& paths) { AddDropped(paths); }, Qt::QueuedConnection);
}

SourceAdder::~SourceAdder() = default;

void SourceAdder::LumoButton_addClick(QWidget* parent)
{
    // Tested before the dialog opens; AddFiles would refuse the files only after they had been
    // picked.
    if (busy_)
        return;
    if (const std::optional<QStringList> files = picker_->PickFiles(parent))
        AddFiles(*files);
}

void SourceAdder::N34531Click(QWidget* parent)
{
    if (busy_)
        return;
    if (const std::optional<PickedFolder> picked = picker_->PickFolder(parent))
        AddFolder(picked->folder, picked->includeSubfolders ? FolderScan::WithSubfolders : FolderScan::Flat);
}

QModelIndex SourceAdder::AddSource(const QString& path, run::SubtitleFolders& subtitleFolders)
{
    // Made before ProbeOpen, so ProbeClose runs after a failed open too, as well as after a return
    // or an exception.
    ProbeCloser closer(probe_);
    try {
        // The name's own bytes, whatever of them is not UTF-8.
        const std::string bytes = PathTextToBytes(path.toStdU16String());
        if (!probe_.ProbeOpen(bytes)) {
            const std::string error = probe_.ProbeLastError();
            Skipped(path, QString::fromStdString(error),
                platform::TranslatedText(engine::ShownFailure(probe_.ProbeLastFailure(), error)));
            return {};
        }
        ProbedSource probed;
        probed.report = probe_.ProbeReport();
        probed.file = probe_.ProbeFileInfo();
        probed.videoCount = probe_.ProbeVideoCount();
        probed.audioCount = probe_.ProbeAudioCount();
        probed.video = probe_.ProbeVideoInfo(-1);
        probed.audio = probe_.ProbeAudioInfo(-1);
        probed.streams = probe_.ProbeStreamList();

        const std::string caption = QFileInfo(path).fileName().toStdString();
        // The id is drawn after a successful probe, so a file the prober refuses uses none up. The
        // subtitle folders are shared by all files of one add.
        const TTree record = NewSourceRecord(bytes, caption, taskIds_.Next(), probed, &subtitleFolders);
        if (hooks_.hideStartPicture)
            hooks_.hideStartPicture();
        const QModelIndex row = list_.Model().AddTask(record);
        if (hooks_.setTotalTime)
            hooks_.setTotalTime(QString::fromStdString(CutTotalTimeText(probed.report)));
        // Selected before the profile is applied, because that hook works on the selected row.
        list_.SelectOnly(row);
        if (hooks_.applyCurrentProfile)
            hooks_.applyCurrentProfile();
        return row;
    } catch (const std::exception& error) {
        Skipped(path, QString::fromUtf8(error.what()), QString::fromUtf8(error.what()));
        return {};
    }
}

// With path "/v/a.txt" and the text "/v/a.txt: no stream", the repeated path is cut off; the log
// gets "/v/a.txt: no stream" and the notice "a.txt: no stream". An empty text is replaced by a
// general reason.
void SourceAdder::Skipped(const QString& path, const QString& why, const QString& shownWhy)
{
    // The prober names the file itself; the log and the notice name it once.
    const auto reason = [&path](const QString& text) {
        QString said = text.isEmpty() ? tr("not a video or audio file the program can read") : text;
        if (const QString named = path + QStringLiteral(": "); said.startsWith(named))
            said.remove(0, named.size());
        return said;
    };
    if (hooks_.appendLog)
        hooks_.appendLog(path + QStringLiteral(": ") + reason(why));
    skipped_ << QFileInfo(path).fileName() + QStringLiteral(": ") + reason(shownWhy);
}

void SourceAdder::ReportSkipped()
{
    // The list is emptied before the hook runs. Should the hook let another add start, that add
    // begins with an empty list and no file is named twice.
    const QStringList skipped = std::exchange(skipped_, {});
    if (!skipped.isEmpty() && hooks_.reportSkipped)
        hooks_.reportSkipped(skipped);
}

int SourceAdder::AddFiles(const QStringList& files)
{
    if (busy_)
        return 0;
    const int added = AddEachFile(files);
    ReportSkipped();
    return added;
}

int SourceAdder::AddFolder(const QString& folder, FolderScan scan)
{
    if (busy_)
        return 0;
    const int added = AddEachInFolder(folder, scan);
    ReportSkipped();
    return added;
}

int SourceAdder::AddEachFile(const QStringList& files)
{
    // Leaves before the buttons, cursor and focus are touched. It also guards files.back() below,
    // and lets AddDropped pass an empty list when only folders were dropped.
    if (files.isEmpty())
        return 0;
    BusyFlag busy(busy_);
    int added = 0;
    run::SubtitleFolders subtitleFolders;
    {
        WaitCursor wait;
        const auto addOne = [&](const QString& file) {
            LetEventsRun();
            if (AddSource(file, subtitleFolders).isValid())
                ++added;
        };
        {
            // Held for every file but the last. With three files, indexes 0 and 1 are added under
            // the hold and index 2 after it is released.
            const HeldFlag::Hold adding = panelUpdating_.Set();
            if (hooks_.enableAddButtons)
                hooks_.enableAddButtons(false);
            for (qsizetype i = 0; i + 1 < files.size(); ++i)
                addOne(files[i]);
        }
        // The last row's selection is shown by the panel like a click.
        addOne(files.back());
        if (hooks_.enableAddButtons)
            hooks_.enableAddButtons(true);
    }
    if (hooks_.focusList)
        hooks_.focusList();
    return added;
}

// Unlike AddEachFile, this holds panelUpdating_ for all rows, then calls selectionChanged once for
// the last row added, after the hold has ended.
int SourceAdder::AddEachInFolder(const QString& folder, FolderScan scan)
{
    BusyFlag busy(busy_);
    LetEventsRun();
    int added = 0;
    run::SubtitleFolders subtitleFolders;
    // Persistent, because events run between files and may move or remove rows. It follows its
    // row, and turns invalid if the row goes, in which case selectionChanged is not called.
    QPersistentModelIndex lastRow;
    {
        WaitCursor wait;
        const HeldFlag::Hold adding = panelUpdating_.Set();
        const std::vector<std::filesystem::path> files
            = ScanFolderSources(PathTextToBytes(folder.toStdU16String()), scan);
        if (files.empty() && hooks_.reportNothingFound)
            hooks_.reportNothingFound(folder);
        for (const std::filesystem::path& file : files) {
            LetEventsRun();
            if (const QModelIndex row
                = AddSource(QString::fromStdU16String(PathBytesToText(file.string())), subtitleFolders);
                row.isValid()) {
                lastRow = row;
                ++added;
            }
        }
    }
    if (hooks_.focusList)
        hooks_.focusList();
    if (lastRow.isValid() && hooks_.selectionChanged)
        hooks_.selectionChanged(lastRow);
    // busy_ is still set here, so an add asked for by these events is refused.
    LetEventsRun();
    return added;
}

// Files are added before folders, whatever their order in the drop. The inner functions are used
// instead of AddFiles and AddFolder so that everything skipped comes in one report at the end.
int SourceAdder::AddDropped(const QStringList& paths)
{
    QStringList files;
    QStringList folders;
    for (const QString& path : paths) {
        // With an error code is_directory does not throw. A path that cannot be examined counts as
        // a file, so it goes to the prober and is named if refused.
        std::error_code error;
        (std::filesystem::is_directory(PathTextToBytes(path.toStdU16String()), error) ? folders : files) << path;
    }
    if (busy_)
        return 0;
    int added = AddEachFile(files);
    for (const QString& folder : folders)
        added += AddEachInFolder(folder, FolderScan::Flat);
    ReportSkipped();
    return added;
}

} // namespace tessaly::sources
