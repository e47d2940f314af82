/*
 * Maps a message kind and a button set to a modal QMessageBox and reduces the result to Ok or
 * Cancel. MessageDlg() asks the responder first and builds a box only without one, taking icon and
 * caption from the two helpers. ShowPlainMessage() stands apart from the class, so a responder
 * does not silence it.
 */
#include "SkinMessage.h"

#include <QCoreApplication>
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
    // Information leaves the switch for the final return, which also gives a result for a value
    // outside the enum.
    case MessageKind::Information:
        break;
    }
    return QMessageBox::Information;
}

QString captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QCoreApplication::translate("SkinMessage", "Warning");
    case MessageKind::Error:
        return QCoreApplication::translate("SkinMessage", "Error");
    case MessageKind::Information:
        break;
    }
    return QCoreApplication::translate("SkinMessage", "Information");
}

} // namespace

SkinMessage::SkinMessage(QWidget* owner)
    : QObject(owner)
    , owner_(owner)
{
}

MessageAnswer SkinMessage::MessageDlg(const QString& text, MessageKind kind, MessageButtons buttons)
{
    if (responder_)
        return responder_(text, kind, buttons);
    const bool withCancel = buttons == MessageButtons::OkCancel;
    // The skin comes from the style sheet rule for this object name.
    QMessageBox box(iconOf(kind), captionOf(kind), text,
        withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, owner_);
    box.setObjectName(QStringLiteral("SkinMessage1"));
    // Escape gives Cancel with OkCancel but Ok with a single button, so a plain notice is never
    // reported as cancelled.
    box.setEscapeButton(withCancel ? QMessageBox::Cancel : QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
}

void ShowPlainMessage(QWidget* owner, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, owner);
    // A name of its own keeps the SkinMessage1 style rule off this box.
    box.setObjectName(QStringLiteral("PlainMessage"));
    box.exec();
}
