#pragma once
// The profile settings dialog.

#include <QDialog>

class TForm_seting : public QDialog {
    Q_OBJECT

public:
    explicit TForm_seting(QWidget* parent = nullptr);
};
