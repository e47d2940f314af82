#pragma once
// The merge tool that groups sources into one output.

#include <QDialog>

class TForm_Merge : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Merge(QWidget* parent = nullptr);
};
