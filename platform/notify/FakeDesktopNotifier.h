/*
 * Keeps notifications in call order instead of showing them, so a test can run a stored handler by
 * its index.
 */
#pragma once
// Records the notifications; a test clicks one by hand.

#include "DesktopNotifier.h"

#include <vector>

namespace tessaly::platform {

class FakeDesktopNotifier final : public DesktopNotifier {
public:
    struct Shown {
        QString summary;
        QString body;
        QString actionLabel;
        std::function<void()> onClicked;
    };

    void Notify(const QString& summary, const QString& body, const QString& actionLabel,
        std::function<void()> onAction) override
    {
        shown.push_back({ summary, body, actionLabel, std::move(onAction) });
    }

    // An index past the end or an empty handler does nothing; the entry stays, so clicking twice
    // runs it twice.
    void Click(std::size_t index) const
    {
        if (index < shown.size() && shown[index].onClicked)
            shown[index].onClicked();
    }

    std::vector<Shown> shown;
};

} // namespace tessaly::platform
