#pragma once
// The uninstaller's message boxes, behind an interface so that tests and the
// scripted mode answer them without a user.

#include <QString>

class QWidget;

namespace tessaly::uninstall {

enum class BoxIcon { None, Question };

class UninstallDialogs {
public:
    virtual ~UninstallDialogs() = default;
    // A box with a question icon and Yes/No buttons; true for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
    // A box with an OK button only.
    virtual void showMessage(BoxIcon icon, const QString& title, const QString& text) = 0;
};

// The system's message boxes, owned by the given window (may be null).
class SystemDialogs : public UninstallDialogs {
public:
    explicit SystemDialogs(QWidget* owner = nullptr)
        : owner_(owner)
    {
    }
    void setOwner(QWidget* owner) { owner_ = owner; }
    bool askYesNo(const QString& title, const QString& text) override;
    void showMessage(BoxIcon icon, const QString& title, const QString& text) override;

private:
    QWidget* owner_;
};

} // namespace tessaly::uninstall
