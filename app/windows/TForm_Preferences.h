#pragma once
// The preferences dialog; its controls are the program's live settings.

#include <QDialog>

class TForm_Preferences : public QDialog {
    Q_OBJECT

public:
    explicit TForm_Preferences(QWidget* parent = nullptr);
};
