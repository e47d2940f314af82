#pragma once
// The progress window shown while a batch converts.

#include <QDialog>

class TForm_Convert : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Convert(QWidget* parent = nullptr);
};
