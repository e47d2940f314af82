/*
 * Turns the arguments into absolute paths in their given order; only the first "--" is dropped,
 * and a later one becomes a path.
 */
#include "CommandLineFiles.h"

QStringList CommandLineFiles(const QStringList& arguments, const QDir& startFolder)
{
    QStringList files;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (argument == QStringLiteral("--") && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // An empty argument would resolve to the start folder itself.
        if (!argument.isEmpty())
            files << startFolder.absoluteFilePath(argument);
    }
    return files;
}
