/*
 * Answers the dialog interface with modal Qt message boxes, each built on the stack and finished
 * before its call returns.
 */
#include "UninstallDialogs.h"

#include <QMessageBox>

namespace tessaly::uninstall {

bool SystemDialogs::askYesNo(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, owner_);
    // Any result but Yes counts as No, closing the box included.
    return box.exec() == QMessageBox::Yes;
}

void SystemDialogs::showMessage(BoxIcon icon, const QString& title, const QString& text)
{
    const QMessageBox::Icon boxIcon = icon == BoxIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon;
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, owner_);
    box.exec();
}

} // namespace tessaly::uninstall
