// Every window started in English and in each shipped language shows each
// caption of its buttons, check boxes, radio buttons and one-line labels
// whole, and no button that widened for a caption covers another.

#include "EveryWindow.h"
#include "ShellFixture.h"
#include "TsCatalog.h"

#include "FitSizeDialog.h"
#include "language/UiLanguage.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>

#include <string>
#include <vector>

namespace {

QString Caption(const QWidget& widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    return qobject_cast<const QLabel*>(&widget)->text();
}

// The buttons and one-line labels of window a user can see once it opens.
std::vector<QWidget*> CaptionedWidgets(QWidget& window)
{
    std::vector<QWidget*> captioned;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        const bool oneLineText = label && !label->wordWrap() && label->pixmap().isNull();
        if ((button || oneLineText) && !Caption(*widget).isEmpty())
            captioned.push_back(widget);
    }
    return captioned;
}

// "Zurücksetzen (needs 92, has 75)" for each caption of window cut short,
// "A leaves the window" for one beyond its edge, and "A covers B" for each
// two buttons of one parent that overlap.
std::vector<std::string> CaptionFaults(QWidget& window)
{
    std::vector<std::string> faults;
    // Layouts place their widgets when the window first shows.
    for (QLayout* layout : window.findChildren<QLayout*>())
        layout->activate();
    const std::vector<QWidget*> captioned = CaptionedWidgets(window);
    for (const QWidget* widget : captioned) {
        const int needed = widget->sizeHint().width();
        if (needed > widget->width())
            faults.push_back(Caption(*widget).toStdString() + " (needs " + std::to_string(needed) + ", has "
                + std::to_string(widget->width()) + ")");
        if (!window.rect().contains(QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size())))
            faults.push_back(Caption(*widget).toStdString() + " leaves the window (ends at "
                + std::to_string(widget->mapTo(&window, QPoint(widget->width(), 0)).x()) + " of "
                + std::to_string(window.width()) + ")");
    }
    for (std::size_t i = 0; i < captioned.size(); ++i)
        for (std::size_t j = i + 1; j < captioned.size(); ++j)
            if (captioned[i]->parentWidget() == captioned[j]->parentWidget()
                && qobject_cast<QAbstractButton*>(captioned[i]) && qobject_cast<QAbstractButton*>(captioned[j])
                && captioned[i]->geometry().intersects(captioned[j]->geometry()))
                faults.push_back(
                    Caption(*captioned[i]).toStdString() + " covers " + Caption(*captioned[j]).toStdString());
    return faults;
}

class CaptionsFit : public StartedProgram { };

TEST_F(CaptionsFit, EveryWindowShowsItsCaptionsWholeInEveryLanguage)
{
    std::vector<const char*> languages = { "en" };
    languages.insert(languages.end(), std::begin(kTranslatedLanguages), std::end(kTranslatedLanguages));
    for (const char* language : languages) {
        tessaly::platform::InstalledLanguage installed;
        if (std::string(language) != "en") {
            ASSERT_TRUE(installed.Install(TestProgramFolder::BuiltProgramFolder(), language)) << language;
        }
        Start(tessaly::settings::ProgramFolder(folder.path));
        // "Background" shows where the desktop has a tray.
        windows->Form_Convert->OfferBackground(true);
        FitSizeDialog fitSize(nullptr);
        NamedWindows shown = EveryWindow(*windows);
        shown.emplace_back("fit to size", &fitSize);
        for (const auto& [title, window] : shown)
            EXPECT_EQ(CaptionFaults(*window), std::vector<std::string>())
                << "in the " << title << " window in " << language;
    }
    windows.reset();
}

} // namespace
