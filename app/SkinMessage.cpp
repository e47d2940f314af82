#include "SkinMessage.h"

#include <QMessageBox>
#include <QWidget>

namespace {

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

QString captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Warning");
    case MessageKind::Error:
        return QStringLiteral("Error");
    case MessageKind::Information:
        break;
    }
    return QStringLiteral("Information");
}

} // namespace

SkinMessage::SkinMessage(QWidget* owner)
    : QObject(owner)
    , owner_(owner)
{
}

MessageAnswer SkinMessage::MessageDlg(const QString& text, MessageKind kind, MessageButtons buttons)
{
    const bool withCancel = buttons == MessageButtons::OkCancel;
    QMessageBox box(iconOf(kind), captionOf(kind), text,
        withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, owner_);
    box.setObjectName(QStringLiteral("SkinMessage1"));
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}
