#pragma once
// The files and folders the program was started with ("Open with" in a file
// manager, or a shell): every argument Qt left is a path, after a first
// "--" that ends the options, so a name that starts with a dash is still a
// file. Relative paths are taken from the folder the program was started
// in, since a running copy that receives them has a folder of its own.

#include <QDir>
#include <QStringList>

QStringList CommandLineFiles(const QStringList& arguments, const QDir& startFolder);
