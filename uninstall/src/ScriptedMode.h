#pragma once
// The scripted mode lets a test harness run the real Uninstall program
// without a user: when the environment variable TESSALY_UNINSTALL_ANSWERS is
// set, no message box is shown and no page is opened. The variable holds the
// answers to the Yes/No questions in order, comma-separated ("yes" or "no");
// a missing answer counts as No, so a short script never confirms more than
// it says. Every message and the page address are written to standard output
// instead, one line each ("question: <title>: <text> -> yes" or "no",
// "message: <title>: <text>", "open: <address>").
// The mode confirms nothing that starting the program under another file
// name (which skips the question) would not already allow.

#include "ShellOpener.h"
#include "UninstallDialogs.h"

#include <QStringList>

#include <optional>

namespace tessaly::uninstall {

inline constexpr char ScriptedAnswersVariable[] = "TESSALY_UNINSTALL_ANSWERS";

// The answers when the scripted mode is asked for.
std::optional<QStringList> scriptedAnswers();

class ScriptedDialogs : public UninstallDialogs {
public:
    explicit ScriptedDialogs(QStringList answers)
        : answers_(std::move(answers))
    {
    }
    bool askYesNo(const QString& title, const QString& text) override;
    void showMessage(BoxIcon icon, const QString& title, const QString& text) override;

private:
    QStringList answers_;
};

class PrintingShellOpener : public ShellOpener {
public:
    void open(const QString& address) override;
};

} // namespace tessaly::uninstall
