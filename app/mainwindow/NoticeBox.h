#pragma once
// A notice the main window gives without stopping the user: files that could
// not be added, tasks a batch left out. One box at a time; a new notice
// replaces the text of one still open.

#include <QPointer>
#include <QString>

class QMessageBox;
class QWidget;

class NoticeBox {
public:
    explicit NoticeBox(QWidget& parent)
        : parent_(parent)
    {
    }

    void Show(const QString& text);
    // The box while it is open, else null.
    QMessageBox* Shown() const;

private:
    QWidget& parent_;
    QPointer<QMessageBox> box_;
};
