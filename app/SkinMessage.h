#pragma once
// The main window's message box: every user message of the program goes
// through it with a type and a button set.

#include <QObject>
#include <QString>

class QWidget;

enum class MessageKind { Warning, Error, Information };
enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

class SkinMessage : public QObject {
    Q_OBJECT

public:
    explicit SkinMessage(QWidget* owner);

    // Shows the message modally and returns the button pressed; closing the
    // box counts as Cancel when there is one, else as OK.
    MessageAnswer MessageDlg(const QString& text, MessageKind kind, MessageButtons buttons);

private:
    QWidget* owner_;
};
