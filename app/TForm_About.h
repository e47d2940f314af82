#pragma once
// The About box: the program's version and the support and web addresses,
// which open in the desktop's mail program and browser.

#include "PaintedWords.h"
#include "TLumoImage.h"
#include "shell/Shell.h"

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <vector>

class TForm_About : public QDialog {
    Q_OBJECT

public:
    explicit TForm_About(tessaly::platform::Shell& shell, QWidget* parent = nullptr);

    // The colour an address label shows, pointed at or not.
    static QColor AddressColour(bool pointed);
    // The colour the label shows now.
    static QColor ShownColour(const QLabel& label);

    void Label1Click();
    void Label2Click();
    // Both serve the two address labels.
    void Label1MouseEnter(QLabel& label);
    void Label1MouseLeave(QLabel& label);

    QLabel Label3 { tr("Version"), this };
    QLabel ver { this };
    TLumoImage Label1 { this };
    TLumoImage Label2 { this };
    QPushButton Button1 { tr("OK"), this };

private:
    static void SetColour(QLabel& label, const QColor& colour);

    // The tagline under the program's name on the background.
    static std::vector<tessaly::widgets::PaintedWord> Tagline();

    tessaly::platform::Shell& shell_;
    tessaly::widgets::PaintedWordsLayer tagline_ { *this, Tagline() };
};
