#pragma once
// Shows the properties of the source loaded as preview.

#include <QDialog>

class TForm_info : public QDialog {
    Q_OBJECT

public:
    explicit TForm_info(QWidget* parent = nullptr);
};
