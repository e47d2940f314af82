#pragma once
// The crop tool of one task.

#include <QDialog>

class TForm_crop : public QDialog {
    Q_OBJECT

public:
    explicit TForm_crop(QWidget* parent = nullptr);
};
