#pragma once
// The download window of the online update.

#include <QDialog>

class TForm_Update : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Update(QWidget* parent = nullptr);
};
