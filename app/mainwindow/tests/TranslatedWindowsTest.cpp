// Every window started in each shipped language shows no English text that
// its translation changes: each caption, title, hint, screen-reader name,
// menu item, column header, box entry and word painted into a picture
// button or onto a window's background the user meets went through the
// translation (the uninstaller's window has its own check beside it).

#include "EveryWindow.h"
#include "ListedTasks.h"
#include "ShellFixture.h"
#include "TsCatalog.h"

#include "FitSizeDialog.h"
#include "PaintedWords.h"
#include "TForm_About.h"
#include "TForm_Convert.h"
#include "TForm_Merge.h"
#include "TForm_SavePro.h"
#include "TForm_Update.h"
#include "TForm_clip.h"
#include "TForm_crop.h"
#include "TForm_effect.h"
#include "TForm_info.h"
#include "TForm_seting.h"
#include "TLOGO_FLASH.h"
#include "TLumoButton.h"
#include "language/UiLanguage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeView>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

// The texts a user reads or hears from widget and everything in it.
void CollectTexts(const QWidget& widget, std::vector<QString>& texts)
{
    texts.push_back(widget.windowTitle());
    texts.push_back(widget.toolTip());
    texts.push_back(widget.accessibleName());
    texts.push_back(widget.accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        texts.push_back(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        texts.push_back(button->text());
    if (const auto* picture = qobject_cast<const TLumoButton*>(&widget))
        texts.push_back(picture->Caption());
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        texts.push_back(group->title());
    if (const auto* menu = qobject_cast<const QMenu*>(&widget))
        texts.push_back(menu->title());
    if (const auto* words = qobject_cast<const tessaly::widgets::PaintedWordsLayer*>(&widget))
        for (const tessaly::widgets::PaintedWord& word : words->Words())
            texts.push_back(word.text);
    for (const QAction* action : widget.actions()) {
        texts.push_back(action->text());
        if (action->menu())
            CollectTexts(*action->menu(), texts);
    }
    if (const auto* tree = qobject_cast<const QTreeView*>(&widget); tree && tree->model())
        for (int column = 0; column < tree->model()->columnCount(); ++column)
            texts.push_back(tree->model()->headerData(column, Qt::Horizontal).toString());
    for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        CollectTexts(*child, texts);
}

// The entries of every box, the settings panel's included: their values
// stay English, the texts they show do not.
void CollectBoxEntries(const QWidget& window, std::vector<QString>& texts)
{
    for (const QComboBox* box : window.findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i)
            texts.push_back(box->itemText(i));
}

// A shipped profile whose boxes offer words: the source's size, the
// source's frame rate and the channel entries.
int ProfileWithWords(const std::vector<TFormat>& catalog)
{
    const auto found = std::find_if(catalog.begin(), catalog.end(), [](const TFormat& profile) {
        return profile.Resolutions.starts_with("Smart Fit") && profile.FrameRates.starts_with("Keep original")
            && profile.ChannelList.find("Stereo") != std::string::npos;
    });
    return found == catalog.end() ? -1 : static_cast<int>(found - catalog.begin());
}

// The English texts a language translates: each text as it stands, and each
// text with numbered places as a pattern whose places are numbers
// ("2 Channels Stereo" is "%1 Channels Stereo" filled).
class EnglishTexts {
public:
    explicit EnglishTexts(const std::map<QString, QString>& translations)
        : translations_(translations)
    {
        static const QRegularExpression place(QStringLiteral("%[1-9]"));
        for (const auto& [source, translation] : translations) {
            if (translation == source || !source.contains(place))
                continue;
            QStringList parts = source.split(place);
            for (QString& part : parts)
                part = QRegularExpression::escape(part);
            filled_.emplace_back(QRegularExpression::anchoredPattern(parts.join(QStringLiteral("[0-9.]+"))));
        }
    }

    bool Contains(const QString& text) const
    {
        if (text.isEmpty())
            return false;
        if (const auto found = translations_.find(text); found != translations_.end() && found->second != text)
            return true;
        return std::any_of(filled_.begin(), filled_.end(),
            [&text](const QRegularExpression& pattern) { return pattern.match(text).hasMatch(); });
    }

private:
    const std::map<QString, QString>& translations_;
    std::vector<QRegularExpression> filled_;
};

// Those of texts that their language translates, left in English.
std::vector<std::string> EnglishAmong(const std::vector<QString>& texts, const std::map<QString, QString>& translations)
{
    const EnglishTexts englishTexts(translations);
    std::vector<std::string> english;
    for (const QString& text : texts)
        if (englishTexts.Contains(text))
            english.push_back(text.toStdString());
    return english;
}

class TranslatedWindows : public StartedProgram { };

TEST_F(TranslatedWindows, NoWindowShowsAnEnglishTextItsLanguageTranslates)
{
    for (const char* language : kTranslatedLanguages) {
        const TsCatalog catalog = ReadTsCatalog(TsFile(language));
        ASSERT_TRUE(catalog.error.isEmpty()) << catalog.error.toStdString();
        const std::map<QString, QString> translations = catalog.BySource();
        tessaly::platform::InstalledLanguage installed;
        ASSERT_TRUE(installed.Install(TestProgramFolder::BuiltProgramFolder(), language)) << language;
        Start(tessaly::settings::ProgramFolder(folder.path));
        // A task in the list, so the panel's boxes show a profile's entries.
        const int profile = ProfileWithWords(Parts().ProfileCatalog);
        ASSERT_GE(profile, 0);
        const QModelIndex row
            = Form1().TaskList1.Model().AddTask(tessaly::testing::ListedSourceRecord({ "/videos/a.mkv" }, 1));
        Form1().TaskList1.SelectOnly(row);
        Parts().Settings.ShowProfile(profile);
        // Made when the bit-rate box asks for a size.
        FitSizeDialog fitSize(nullptr);
        // Shown before the main window, and gone once it is.
        TLOGO_FLASH splash { QString() };
        std::vector<std::pair<const char*, QWidget*>> shown = EveryWindow(*windows);
        shown.emplace_back("fit to size", &fitSize);
        shown.emplace_back("splash", &splash);
        for (const auto& [title, window] : shown) {
            ASSERT_NE(window, nullptr) << title;
            std::vector<QString> texts;
            CollectTexts(*window, texts);
            CollectBoxEntries(*window, texts);
            EXPECT_EQ(EnglishAmong(texts, translations), std::vector<std::string>())
                << "in the " << title << " window in " << language;
        }
        // The profile dialog's buttons widen for a longer caption.
        for (const QPushButton* button : windows->Form_seting->findChildren<QPushButton*>())
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
                << button->text().toStdString() << " in " << language;
        // A box shows an entry's words translated around the entry's
        // number, keeps the English value, and a screen reader reads what
        // it shows.
        QComboBox& channels = Form1().SettingsPanel.Channels;
        const int stereo = channels.findData(QStringLiteral("2 Channels Stereo"));
        ASSERT_GE(stereo, 0) << language;
        channels.setCurrentIndex(stereo);
        EXPECT_EQ(channels.currentText(), translations.at(QStringLiteral("%1 Channels Stereo")).arg(2)) << language;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&channels)->text(QAccessible::Value), channels.currentText())
            << language;
        EXPECT_EQ(Form1().SettingsPanel.Choices().channels, "2 Channels Stereo") << language;
        // A text of the main window in its translation, so the check above
        // cannot pass on windows that show no texts at all.
        EXPECT_EQ(Form1().windowTitle().toStdString(), "HD Tessaly Pro");
        const auto headers = Form1().findChild<QTreeView*>()->model();
        EXPECT_EQ(headers->headerData(0, Qt::Horizontal).toString(), translations.at(QStringLiteral("File Name")))
            << language;
        EXPECT_EQ(Form1().LumoButton_RUN.Caption(), translations.at(QStringLiteral("Convert"))) << language;
    }
    windows.reset();
}

// The shipped profiles' captions and descriptions where windows show them:
// the chooser's pictures (drawn names and what a screen reader hears), the
// popup profile menu, the profile bar and the task list's Profile column.
// The task keeps the English name, by which files and the command line
// know the profile.
class TranslatedProfiles : public ShownProgram { };

TEST_F(TranslatedProfiles, WindowsShowShippedProfilesInTheLanguageWhileTasksKeepTheEnglishName)
{
    const QString vertical = QStringLiteral("Vertical Short Video (H.264, 1080\u00d71920)");
    for (const char* language : kTranslatedLanguages) {
        const TsCatalog catalog = ReadTsCatalog(TsFile(language));
        ASSERT_TRUE(catalog.error.isEmpty()) << catalog.error.toStdString();
        const std::map<QString, QString> translations = catalog.BySource();
        tessaly::platform::InstalledLanguage installed;
        ASSERT_TRUE(installed.Install(TestProgramFolder::BuiltProgramFolder(), language)) << language;
        Start(tessaly::settings::ProgramFolder(folder.path));
        ShowActive();
        const QModelIndex row = AddTask({ "a.mp4" });

        ProfileChooser& chooser = Parts().Chooser;
        Form1().profile_bar.setFocus(Qt::TabFocusReason);
        QTest::keyClick(&Form1().profile_bar, Qt::Key_Return);
        ASSERT_TRUE(chooser.PRO_MENU.isVisible()) << language;
        std::vector<QString> texts;
        int pictures = 0;
        for (int page = 0; page < tessaly::chooser::kPageCount; ++page) {
            QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(&chooser.Menu_Canvas);
            ASSERT_NE(canvas, nullptr);
            for (int i = tessaly::chooser::kPageCount; i < canvas->childCount(); ++i, ++pictures) {
                texts.push_back(canvas->child(i)->text(QAccessible::Name));
                texts.push_back(canvas->child(i)->text(QAccessible::Description));
            }
            if (const TSpriteEngine* engine = chooser.Pages[static_cast<std::size_t>(page)].Engine.get())
                for (int i = 0; i < engine->List().Count(); ++i)
                    texts.push_back(engine->List()[i].Name);
            QTest::keyClick(&chooser.Menu_Canvas, Qt::Key_PageDown);
        }
        QTest::keyClick(&chooser.Menu_Canvas, Qt::Key_Escape);
        // Every shipped profile has its picture on its category's page.
        EXPECT_GT(pictures, Parts().CatalogCount) << language;
        CollectTexts(Parts().ProfilesPopup.PROMenu, texts);
        EXPECT_EQ(EnglishAmong(texts, translations), std::vector<std::string>())
            << "in the chooser and menu in " << language;

        const auto& shipped = Parts().ProfileCatalog;
        const auto found = std::find_if(shipped.begin(), shipped.end(),
            [&](const TFormat& profile) { return QString::fromStdString(profile.Name) == vertical; });
        ASSERT_NE(found, shipped.end());
        chooser.ChooseProfile(static_cast<int>(found - shipped.begin()));
        const QString shown = translations.at(vertical);
        EXPECT_NE(shown, vertical) << language;
        EXPECT_EQ(Form1().TaskList1.Model().Record(row).ProfileName, vertical.toStdString()) << language;
        const QModelIndex profileCell = row.siblingAtColumn(tessaly::tasklist::TaskListModel::Profile);
        EXPECT_EQ(profileCell.data(Qt::DisplayRole).toString(), shown) << language;
        EXPECT_TRUE(Form1().profile_bar.accessibleName().endsWith(shown)) << language;
    }
    windows.reset();
}

} // namespace
