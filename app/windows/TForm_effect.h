#pragma once
// The effects tool of one task.

#include <QDialog>

class TForm_effect : public QDialog {
    Q_OBJECT

public:
    explicit TForm_effect(QWidget* parent = nullptr);
};
