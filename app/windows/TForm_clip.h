#pragma once
// The clip tool of one task.

#include <QDialog>

class TForm_clip : public QDialog {
    Q_OBJECT

public:
    explicit TForm_clip(QWidget* parent = nullptr);
};
