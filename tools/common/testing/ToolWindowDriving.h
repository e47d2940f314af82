#pragma once
// Driving a tool window as a user would, for tests and the screenshots: the
// window opens modally inside open(); once it shows and is ready, act runs
// on it and, if it is still open, the given button closes it. And the
// captions of the rows a tool leaves under a task.

#include "TaskListModel.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace tessaly::tools::testing {

// True when act ran. With patienceMs >= 0, act also runs once the window has
// shown that long without getting ready. closeWith may be null when act
// closes the window itself.
template <typename Window>
bool DriveModalWindow(Window& window, const std::function<bool()>& ready, const std::function<void(Window&)>& act,
    QPushButton Window::*closeWith, const std::function<void()>& open, int patienceMs = -1, int pollMs = 5)
{
    bool acted = false;
    QTimer driver;
    driver.setInterval(pollMs);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (!window.isVisible())
            return;
        if (!ready() && (patienceMs < 0 || !waited.hasExpired(patienceMs)))
            return;
        driver.stop();
        acted = true;
        act(window);
        if (closeWith != nullptr && window.isVisible())
            (window.*closeWith).click();
    });
    driver.start();
    open();
    return acted;
}

inline std::vector<std::string> ChildCaptions(const tasklist::TaskListModel& model, const QModelIndex& row)
{
    std::vector<std::string> captions;
    for (int child = 0; child < model.rowCount(row); ++child)
        captions.push_back(model.Record(model.index(child, 0, row)).Caption);
    return captions;
}

} // namespace tessaly::tools::testing
