#pragma once
// The task list kept in a file between runs. While a batch runs the file
// holds the list marked as an interrupted batch, rewritten as tasks finish,
// so a crash, a kill or a power loss leaves it to be offered at the next
// start; the end of the batch clears the mark. Otherwise the list is kept
// at the end of the program only when the preferences ask for it.

#include "SavedTaskList.h"

#include <QString>

#include <filesystem>
#include <functional>

namespace tessaly::tasklist {
class TaskListModel;
}
namespace tessaly::sources {
class SourceAdder;
}

class KeptTaskList {
public:
    KeptTaskList(tessaly::tasklist::TaskListModel& tasks, tessaly::sources::SourceAdder& adder)
        : tasks_(tasks)
        , adder_(adder)
    {
    }

    // The file (ProgramFolder::keptTaskList), given once the program folder
    // is known.
    void UseFile(std::filesystem::path file) { file_ = std::move(file); }
    const std::filesystem::path& File() const { return file_; }

    // Writes the list's source rows; false when the file could not be
    // written (the list goes on as it is).
    bool Save(bool interruptedBatch) const;
    void Forget() const;

    // At the start: a list an interrupted batch left is offered (ask is
    // given the question and answers true to restore it); a kept list is
    // restored as it is when restoreKept. The file is gone afterwards
    // unless restoreKept. Returns how many rows came back.
    int Offer(bool restoreKept, const std::function<bool(const QString& question)>& ask) const;

private:
    int Restore(const tessaly::restore::SavedTaskList& list) const;

    std::filesystem::path file_;
    tessaly::tasklist::TaskListModel& tasks_;
    tessaly::sources::SourceAdder& adder_;
};
