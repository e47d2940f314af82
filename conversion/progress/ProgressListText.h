#pragma once
// The progress list as text, for a screen reader: the list itself is a
// picture. One line per task: the output file's name, its percentage and,
// once it has started, the time left.

#include "BatchProgress.h"

#include <QString>

namespace tessaly::progress {

QString ProgressListText(const run::BatchProgress& progress);

} // namespace tessaly::progress
