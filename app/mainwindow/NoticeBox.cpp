/*
 * Shows one modeless notice whose box deletes itself on closing; the QPointer then turns null, so
 * the next Show builds a new box, while an open one is reused.
 */
#include "NoticeBox.h"

#include <QMessageBox>

void NoticeBox::Show(const QString& text)
{
    if (!box_) {
        box_ = new QMessageBox(QMessageBox::Information, parent_.windowTitle(), {}, QMessageBox::Ok, &parent_);
        box_->setObjectName(QStringLiteral("Notice"));
        box_->setAttribute(Qt::WA_DeleteOnClose);
        box_->setWindowModality(Qt::NonModal);
    }
    box_->setText(text);
    box_->show();
    box_->raise();
}

QMessageBox* NoticeBox::Shown() const
{
    return box_ && box_->isVisible() ? box_.data() : nullptr;
}
