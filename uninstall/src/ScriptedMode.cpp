/*
 * Replaces the dialogs and the page opener with lines on standard output, taking Yes/No answers
 * from a queue that each question shortens by one.
 */
#include "ScriptedMode.h"

#include <QtGlobal>

#include <cstdio>

namespace tessaly::uninstall {

namespace {

void printLine(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    // Piped output is usually block-buffered; flushing lets a reader see each line at once.
    std::fflush(stdout);
}

} // namespace

std::optional<QStringList> scriptedAnswers()
{
    if (!qEnvironmentVariableIsSet(ScriptedAnswersVariable))
        return std::nullopt;
    QStringList answers;
    // " Yes,NO" becomes "yes" and "no". A variable set to nothing still turns the mode on, with
    // one empty answer that counts as No.
    for (const QString& answer : qEnvironmentVariable(ScriptedAnswersVariable).split(QLatin1Char(',')))
        answers.append(answer.trimmed().toLower());
    return answers;
}

bool ScriptedDialogs::askYesNo(const QString& title, const QString& text)
{
    // The emptiness test must come first, because takeFirst needs a non-empty list.
    const bool yes = !answers_.isEmpty() && answers_.takeFirst() == QLatin1String("yes");
    printLine(QStringLiteral("question: %1: %2 -> %3").arg(title, text, yes ? "yes" : "no"));
    return yes;
}

void ScriptedDialogs::showMessage(BoxIcon, const QString& title, const QString& text)
{
    printLine(QStringLiteral("message: %1: %2").arg(title, text));
}

void PrintingShellOpener::open(const QString& address)
{
    printLine(QStringLiteral("open: ") + address);
}

} // namespace tessaly::uninstall
