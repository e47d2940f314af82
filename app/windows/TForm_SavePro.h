#pragma once
// Asks for the name of a user profile.

#include <QDialog>

class TForm_SavePro : public QDialog {
    Q_OBJECT

public:
    explicit TForm_SavePro(QWidget* parent = nullptr);
};
