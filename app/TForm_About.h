#pragma once
// The About box.

#include <QDialog>

class TForm_About : public QDialog {
    Q_OBJECT

public:
    explicit TForm_About(QWidget* parent = nullptr);
};
