#pragma once
// Answers the modal message boxes that code under test opens: each box is
// recorded and closed with OK, so a test can run handlers that show
// messages and then check what they said.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <vector>

struct ShownMessage {
    QString objectName;
    QString caption;
    QString text;
    QMessageBox::Icon icon;
};

class ModalScript {
public:
    ModalScript()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Answer(); });
        timer_.start();
    }

    std::vector<ShownMessage> shown;

private:
    void Answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shown.push_back({ box->objectName(), box->windowTitle(), box->text(), box->icon() });
        box->done(QMessageBox::Ok);
    }

    QTimer timer_;
};
