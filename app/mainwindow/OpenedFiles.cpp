#include "OpenedFiles.h"

#include <utility>

namespace {

// How often waiting files look again whether the window can take them; a
// batch or a long add ends in seconds at the earliest.
constexpr int kRetryMs = 500;

} // namespace

OpenedFiles::OpenedFiles(std::function<bool()> ready, std::function<void(const QStringList& paths)> add)
    : ready_(std::move(ready))
    , add_(std::move(add))
{
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &OpenedFiles::TryAdd);
}

void OpenedFiles::Open(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    waiting_ += paths;
    TryAdd();
}

void OpenedFiles::TryAdd()
{
    if (waiting_.isEmpty()) {
        retry_.stop();
        return;
    }
    if (!ready_()) {
        retry_.start();
        return;
    }
    retry_.stop();
    add_(std::exchange(waiting_, {}));
}
