#pragma once
// Drives the progress window of a batch started from the main window:
// answers the boxes the batch opens and presses "Finish" once the batch has
// ended, so that the start handler returns.

#include "PowerCountdown.h"
#include "TForm_Convert.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

struct Shown {
    QString name;
    QString caption;
    QString text;
};

class BatchDriver {
public:
    explicit BatchDriver(TForm_Convert& progress)
        : progress_(progress)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
        timer_.start();
        QObject::connect(&progress_, &TForm_Convert::Activated, &timer_, [this] {
            shownFor_.start();
            RecordListed();
        });
    }

    std::vector<Shown> boxes;
    // Run on every tick while the progress window shows.
    std::function<void()> whileShowing;
    bool pressFinish = true;
    // The restart or shutdown countdown runs out at once, unless cancelled.
    bool cancelPowerCountdown = false;
    // The output files the window's list showed when it started its batch,
    // one entry per showing.
    std::vector<std::vector<std::string>> listed;
    // A showing that never reaches "Finish" is closed after this long, so a
    // stuck window fails the test instead of hanging it.
    std::chrono::seconds patience { 60 };
    bool gaveUp = false;

private:
    void Tick()
    {
        if (auto* countdown = qobject_cast<tessaly::progress::PowerCountdown*>(QApplication::activeModalWidget());
            countdown && countdown->isVisible()) {
            boxes.push_back({ countdown->objectName(), countdown->windowTitle(), countdown->Label->text() });
            if (cancelPowerCountdown)
                countdown->Button_cancel->click();
            else
                while (countdown->isVisible())
                    countdown->Tick();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            boxes.push_back({ box->objectName(), box->windowTitle(), box->text() });
            box->done(QMessageBox::No);
            return;
        }
        if (!progress_.isVisible()) {
            showing_ = false;
            return;
        }
        if (!showing_) {
            showing_ = true;
            shownFor_.start();
        }
        if (shownFor_.hasExpired(std::chrono::milliseconds(patience).count())) {
            gaveUp = true;
            progress_.StopAndClose();
            return;
        }
        if (whileShowing)
            whileShowing();
        // In the language the windows speak.
        if (pressFinish && progress_.Button_SP->text() == QCoreApplication::translate("TForm_Convert", "Finish"))
            progress_.Button_SP->click();
    }

    void RecordListed()
    {
        std::vector<std::string> files;
        if (const auto* batch = progress_.ShownBatch())
            for (int task = 0; task < batch->Progress().TaskCount(); ++task)
                files.push_back(batch->Progress().TargetFile(task));
        listed.push_back(files);
    }

    TForm_Convert& progress_;
    QTimer timer_;
    QElapsedTimer shownFor_;
    bool showing_ = false;
};
