#pragma once
// The main window's message box: every user message of the program goes
// through it with a type and a button set.

#include <QObject>
#include <QString>

#include <functional>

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

    // Tests script the answers: while a responder is set, no box is shown and
    // the responder's answer is returned.
    using Responder = std::function<MessageAnswer(const QString& text, MessageKind, MessageButtons)>;
    void SetResponder(Responder responder) { responder_ = std::move(responder); }

private:
    QWidget* owner_;
    Responder responder_;
};

// The plain system message box with an OK button, for the few messages that
// do not use the skinned box.
void ShowPlainMessage(QWidget* owner, const QString& caption, const QString& text);
