#pragma once
// The folder browser and the open-file dialog behind an interface, so tests
// can answer them without a modal dialog.

#include <QString>

#include <optional>
#include <vector>

class QWidget;

class FolderBrowser {
public:
    virtual ~FolderBrowser() = default;
    // The chosen folder, or nothing when the user cancelled.
    virtual std::optional<QString> Browse(QWidget* parent, const QString& startFolder) = 0;
};

class OpenFileBrowser {
public:
    virtual ~OpenFileBrowser() = default;
    // filter in the dialog's "Name (*.ext)" form; the chosen file, or nothing.
    virtual std::optional<QString> Open(QWidget* parent, const QString& filter) = 0;
};

class DialogFolderBrowser : public FolderBrowser {
public:
    std::optional<QString> Browse(QWidget* parent, const QString& startFolder) override;
};

class DialogOpenFileBrowser : public OpenFileBrowser {
public:
    std::optional<QString> Open(QWidget* parent, const QString& filter) override;
};

// Takes the first answer off a script; nothing once it is used up.
inline std::optional<QString> NextScriptedAnswer(std::vector<std::optional<QString>>& answers)
{
    if (answers.empty())
        return std::nullopt;
    std::optional<QString> answer;
    if (answers.front())
        answer.emplace(*answers.front());
    answers.erase(answers.begin());
    return answer;
}

// Answers from a script: each call takes the next answer (nothing once the
// script is used up) and records where the browser was asked to start.
class ScriptedFolderBrowser : public FolderBrowser {
public:
    std::optional<QString> Browse(QWidget*, const QString& startFolder) override
    {
        startFolders.push_back(startFolder);
        return NextScriptedAnswer(answers);
    }
    std::vector<std::optional<QString>> answers;
    std::vector<QString> startFolders;
};

class ScriptedOpenFileBrowser : public OpenFileBrowser {
public:
    std::optional<QString> Open(QWidget*, const QString& filter) override
    {
        filters.push_back(filter);
        return NextScriptedAnswer(answers);
    }
    std::vector<std::optional<QString>> answers;
    std::vector<QString> filters;
};
