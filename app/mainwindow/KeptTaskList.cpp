/*
 * Writes the source rows of the task list to a file and adds them again at a later start. Save
 * stores the rows in list order, and Restore relies on that order when it pairs added rows with
 * saved tasks by path. Offer reads the file, asks first if a batch was interrupted, and removes
 * the file unless lists are to be kept. UseFile must have named the file before any of this.
 */
#include "KeptTaskList.h"

#include "SourceAdder.h"
#include "TaskListModel.h"
#include "tessaly/common/SafeFileWrite.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <system_error>

namespace restore = tessaly::restore;

bool KeptTaskList::Save(bool interruptedBatch) const
{
    restore::SavedTaskList list;
    list.interruptedBatch = interruptedBatch;
    for (int row = 0; row < tasks_.TopLevelCount(); ++row) {
        const QModelIndex index = tasks_.TopLevel(row);
        const TTree& record = tasks_.Record(index);
        // A merge group's path is its name, not a file to add again.
        if (record.IsMerge || record.SourcePath.empty())
            continue;
        list.tasks.push_back(restore::SaveTask(record, tasks_.IsChecked(index)));
    }
    // The user's cache folder may not exist yet.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    std::string error;
    return tessaly::ReplaceFileContent(file_, restore::TaskListText(list), error);
}

void KeptTaskList::Forget() const
{
    std::error_code ignored;
    std::filesystem::remove(file_, ignored);
}

int KeptTaskList::Offer(bool restoreKept, const std::function<bool(const QString& question)>& ask) const
{
    const std::optional<std::string> text = tessaly::ReadRegularFile(file_);
    // No file and text that does not parse both end as no list, so nothing is asked.
    const std::optional<restore::SavedTaskList> list = text ? restore::ParseTaskListText(*text) : std::nullopt;
    int restored = 0;
    if (list && !list->tasks.empty()) {
        if (list->interruptedBatch) {
            if (ask(QCoreApplication::translate(
                    "RestoreQuestion", list->tasks.size() == 1 ? restore::kRestoreOneTask : restore::kRestoreTasks)
                        .arg(list->tasks.size())))
                restored = Restore(*list);
        } else if (restoreKept) {
            restored = Restore(*list);
        }
    }
    if (!restoreKept)
        Forget();
    return restored;
}

int KeptTaskList::Restore(const restore::SavedTaskList& list) const
{
    // The rows are added as Add Files adds them (probe, profile, selection),
    // then given what the user had set; a file that is gone is told by the
    // add's own notice.
    QStringList files;
    for (const restore::SavedTask& task : list.tasks)
        files << QString::fromStdString(task.sourcePath);
    // Rows from this index on are the ones AddFiles appends; earlier rows keep their settings.
    const int firstNew = tasks_.TopLevelCount();
    const int added = adder_.AddFiles(files);
    std::size_t saved = 0;
    for (int row = firstNew; row < tasks_.TopLevelCount(); ++row) {
        const QModelIndex index = tasks_.TopLevel(row);
        TTree& record = tasks_.Record(index);
        // Skips saved tasks whose file was not added. With A, B and C saved and B gone, the second
        // new row is C: the search passes B and applies C's settings. Stepping on after each match
        // gives a path saved twice its own entry each time.
        while (saved < list.tasks.size() && list.tasks[saved].sourcePath != record.SourcePath)
            ++saved;
        if (saved == list.tasks.size())
            break;
        restore::ApplySavedSettings(list.tasks[saved], record);
        tasks_.SetChecked(index, list.tasks[saved].checked);
        tasks_.RecordChanged(index);
        ++saved;
    }
    return added;
}
