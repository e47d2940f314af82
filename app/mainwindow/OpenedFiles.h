#pragma once
// Files handed to the program from outside (its command line, or a later
// start through the single-instance socket) wait here until the main window
// can take them: shown, and no other add running. Then they are added as a
// drop is, files as with Add Files, folders as with Add Folder.

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class OpenedFiles : public QObject {
    Q_OBJECT

public:
    // ready says whether the window can take files now; add adds them.
    OpenedFiles(std::function<bool()> ready, std::function<void(const QStringList& paths)> add);

    // Adds at once when ready, else keeps the paths, in order, for later.
    void Open(const QStringList& paths);
    const QStringList& Waiting() const { return waiting_; }

private:
    void TryAdd();

    std::function<bool()> ready_;
    std::function<void(const QStringList& paths)> add_;
    QStringList waiting_;
    QTimer retry_;
};
