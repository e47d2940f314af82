/*
 * Drives the real window inside the test process, with dialogs and a shell that only record and a
 * pause that does not sleep. A test writes Uninstall.txt, builds the form and calls FormCreate,
 * which asks and loads the list. If it goes on, it shows the window and turns the event loop until
 * the window closes itself. The boxes, opened addresses, pauses and remaining files are then
 * compared. FormCreate has to come before show, because the removal works from the list it loaded.
 */
#include "TUninstallForm.h"
#include "DesktopRegistration.h"
#include "TestFolder.h"
#include "language/UiLanguage.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>

#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

namespace tessaly::uninstall {
namespace {

namespace fs = std::filesystem;
using test::present;
using test::writeFile;

// Answers at once and keeps each box as "title: text", in the order shown. The default is yes, so
// a test that declines must say so before FormCreate.
class FakeDialogs : public UninstallDialogs {
public:
    bool askYesNo(const QString& title, const QString& text) override
    {
        shown.push_back(title + ": " + text);
        texts << title << text;
        return answerYes;
    }
    void showMessage(BoxIcon icon, const QString& title, const QString& text) override
    {
        // The prefix makes the icon part of the compared text: the closing message carries a
        // question icon, the error box none.
        shown.push_back(QString(icon == BoxIcon::Question ? "(?) " : "") + title + ": " + text);
        texts << title << text;
    }
    bool answerYes = true;
    QStringList shown;
    // Each box's title and text on their own.
    QStringList texts;
};

// Keeps the address instead of opening a browser.
class FakeShell : public ShellOpener {
public:
    void open(const QString& address) override { opened.push_back(address); }
    QStringList opened;
};

const QString Question = "Tip: Are you sure you want to completely remove HD Tessaly Pro and all of it's components?";
// The title here is the program's own title, not Tip as in the other two boxes.
const QString ListError = "HD Tessaly Pro Uninstall: Uninstall error!";
const QString Success = "(?) Tip: HD Tessaly Pro was successfully removed from your computer.";

class TUninstallFormTest : public testing::Test {
protected:
    // A QWidget cannot be created before the application object exists.
    TUninstallFormTest() { test::ensureApplication(); }

    // The executable need not exist; its name decides whether the form asks, and its folder is
    // where Uninstall.txt is looked for.
    UninstallSetup setupFor(const std::string& executableName)
    {
        UninstallSetup setup;
        setup.executable = install / executableName;
        setup.homeDir = home;
        setup.registrationFiles = registration;
        setup.productPage = "https://product.page.example/";
        // With no delay the removal starts as soon as the event loop turns after show, instead of
        // a second later.
        setup.startDelay = std::chrono::milliseconds(0);
        // The function refers to the fixture, which outlives the forms because they are local to
        // the test bodies. Events are still processed, so the window behaves as during a real
        // wait.
        setup.pause = [this](std::chrono::milliseconds duration) {
            pauses.push_back(static_cast<int>(duration.count()));
            QCoreApplication::processEvents();
        };
        return setup;
    }

    static void runUntilClosed(TUninstallForm& form)
    {
        QElapsedTimer clock;
        clock.start();
        // The form closes itself when it has finished. The limit of ten seconds turns a run that
        // never ends into a failed check instead of a hanging test.
        while (form.isVisible() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_FALSE(form.isVisible());
    }

    test::TestFolder folder;
    fs::path install = folder / "HD Tessaly Pro";
    fs::path home = folder / "home";
    std::vector<fs::path> registration = registrationFiles(home / ".local" / "share");
    FakeDialogs dialogs;
    FakeShell shell;
    std::vector<int> pauses;
};

TEST_F(TUninstallFormTest, AsksOnlyWhenTheExecutableIsNamedExactlyUninstall)
{
    writeFile(install / "Uninstall.txt", "Tessaly Uninstall\n");
    // The whole file name counts, including its ending and its case, so only the first of these
    // four asks.
    for (const char* name : { "Uninstall", "Uninstall.exe", "uninstall", "Uninstall-copy" }) {
        FakeDialogs answers;
        TUninstallForm form(setupFor(name), answers, shell);
        // The form is never shown here, so nothing is removed and the same list serves all four
        // passes.
        EXPECT_TRUE(form.FormCreate()) << name;
        const QStringList expected = std::string_view(name) == "Uninstall" ? QStringList { Question } : QStringList {};
        EXPECT_EQ(answers.shown, expected) << name;
    }
}

TEST_F(TUninstallFormTest, AnsweringNoEndsWithoutRemovingAnything)
{
    writeFile(install / "Uninstall.txt", "Tessaly Uninstall\nTessalyPro\n");
    writeFile(install / "TessalyPro", "x");
    writeFile(registration[0], "[Desktop Entry]\n");
    dialogs.answerYes = false;

    TUninstallForm form(setupFor("Uninstall"), dialogs, shell);
    EXPECT_FALSE(form.FormCreate());
    // Declining also sets failed(), so it does not mean that an error occurred; the single
    // recorded box shows that none was reported.
    EXPECT_TRUE(form.failed());
    EXPECT_EQ(dialogs.shown, QStringList { Question });
    EXPECT_TRUE(present(install / "TessalyPro"));
    EXPECT_TRUE(present(registration[0]));
}

TEST_F(TUninstallFormTest, MissingEmptyOrUnmarkedListIsAnErrorAndRemovesNothing)
{
    writeFile(install / "TessalyPro", "x");
    writeFile(registration[0], "[Desktop Entry]\n");
    // The null pointer stands for no file at all. It needs the cast because the list must have one
    // element type for the loop. The third text has entries but a wrong first line.
    for (const char* text : { static_cast<const char*>(nullptr), "", "Uninstall\nTessalyPro\n" }) {
        fs::remove(install / "Uninstall.txt");
        if (text)
            writeFile(install / "Uninstall.txt", text);
        FakeDialogs answers;
        // Under this name the form does not ask, so the error is the only box to expect.
        TUninstallForm form(setupFor("Uninstall-copy"), answers, shell);
        EXPECT_FALSE(form.FormCreate());
        EXPECT_TRUE(form.failed());
        EXPECT_EQ(answers.shown, QStringList { ListError });
    }
    EXPECT_TRUE(present(install / "TessalyPro"));
    EXPECT_TRUE(present(registration[0]));
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(TUninstallFormTest, MarkerOnlyListRemovesOnlyTheDesktopEntryThenReportsAndOpensThePage)
{
    writeFile(install / "Uninstall.txt", "Tessaly Uninstall\n");
    writeFile(install / "TessalyPro", "x");
    writeFile(registration[0], "[Desktop Entry]\n");
    writeFile(registration[1], "png");
    writeFile(home / ".local" / "share" / "applications" / "other.desktop", "[Desktop Entry]\n");

    TUninstallForm form(setupFor("Uninstall"), dialogs, shell);
    ASSERT_TRUE(form.FormCreate());
    form.show();
    runUntilClosed(form);

    EXPECT_FALSE(present(registration[0]));
    EXPECT_FALSE(present(registration[1]));
    EXPECT_TRUE(present(home / ".local" / "share" / "applications" / "other.desktop"));
    // Only what is listed goes, and that holds for the list file too. The closing message still
    // reports success, because no listed entry stayed behind.
    EXPECT_TRUE(present(install / "TessalyPro"));
    EXPECT_TRUE(present(install / "Uninstall.txt"));
    EXPECT_EQ(dialogs.shown, (QStringList { Question, Success }));
    EXPECT_EQ(shell.opened, QStringList { "https://product.page.example/" });
    EXPECT_EQ(pauses, std::vector<int> { 200 });
}

TEST_F(TUninstallFormTest, WindowShowsEachPathAndEndsWithAFullProgressBar)
{
    // The list is already in memory when its own file is deleted as the second entry. The folder
    // data does not exist, and the final <SDIR>. removes the emptied installation folder; stop.txt
    // keeps that climb from taking the test folder as well.
    writeFile(install / "Uninstall.txt", "Tessaly Uninstall\nTessalyPro\nUninstall.txt\n<DIR>data\n<SDIR>.\n");
    writeFile(install / "TessalyPro", "x");
    writeFile(folder / "stop.txt", "x");

    TUninstallForm form(setupFor("Uninstall-copy"), dialogs, shell);
    ASSERT_TRUE(form.FormCreate());
    EXPECT_EQ(form.size(), QSize(496, 360));
    EXPECT_EQ(form.windowTitle(), "HD Tessaly Pro Uninstall");
    auto* label = form.findChild<QLabel*>("Label30");
    auto* progress = form.findChild<QProgressBar*>("ProgressBar1");
    ASSERT_TRUE(label && progress);
    EXPECT_EQ(label->text(), QString::fromStdString(install.string())) << "the folder being removed";
    EXPECT_EQ(progress->width(), 410);

    form.show();
    runUntilClosed(form);

    // The closed form still exists and can be read. The label keeps the last plain path, as the
    // two folder entries are not shown.
    EXPECT_EQ(label->text(), "Uninstall.txt");
    EXPECT_EQ(progress->minimum(), 1);
    // The range runs from 1 to the number of entries, four here, so the last entry fills the bar.
    EXPECT_EQ(progress->maximum(), 4);
    EXPECT_EQ(progress->value(), 4);
    // The 200 comes once per run, even with an empty list. Then follow 10 for each of the two
    // plain paths, nothing for <DIR>, and 1000 for <SDIR>.
    EXPECT_EQ(pauses, (std::vector<int> { 200, 10, 10, 1000 }));
    EXPECT_FALSE(present(install));
    // A listed folder that was never there does not count as left behind.
    EXPECT_EQ(dialogs.shown, QStringList { Success });
}

TEST_F(TUninstallFormTest, WhatCouldNotBeRemovedIsNamedInTheFinalMessage)
{
    writeFile(install / "Uninstall.txt", "Tessaly Uninstall\nTessalyPro\n../sibling\n<DIR>Output\n");
    writeFile(install / "TessalyPro", "x");
    writeFile(install / "Output" / "mine.avi", "kept");
    writeFile(install.parent_path() / "sibling" / "file", "x");

    TUninstallForm form(setupFor("Uninstall-copy"), dialogs, shell);
    ASSERT_TRUE(form.FormCreate());
    form.show();
    runUntilClosed(form);

    EXPECT_FALSE(present(install / "TessalyPro"));
    EXPECT_TRUE(present(install.parent_path() / "sibling" / "file"));
    // The folder still exists because Output was not empty, so it can be resolved. The folder
    // entry is reported with links resolved, the refused sibling by its plain path; the two differ
    // where the test folder is reached through a link.
    const fs::path real = fs::canonical(install);
    EXPECT_EQ(dialogs.shown,
        QStringList { QString::fromStdString("(?) Tip: HD Tessaly Pro was removed, except: "
            + (install.parent_path() / "sibling").string() + ", " + (real / "Output").string()) });
}

// In each shipped language the window, its questions and its reports show no
// English text that the language translates.
TEST_F(TUninstallFormTest, EveryTextTheUserMeetsIsInTheProgramsLanguage)
{
    const char* built = std::getenv("TESSALY_PROGRAM_DIR");
    ASSERT_TRUE(built);
    for (const tessaly::platform::ShippedLanguage& language : tessaly::platform::ShippedLanguages()) {
        // English is the source language, so there is nothing to look up for it.
        if (std::string_view(language.code) == tessaly::platform::kEnglish)
            continue;
        tessaly::platform::InstalledLanguage installed;
        // This has to come before the form, whose texts are made in the language in force at that
        // moment.
        ASSERT_TRUE(installed.Install(built, language.code)) << language.code;
        writeFile(install / "Uninstall.txt", "Tessaly Uninstall\n");
        FakeDialogs answers;
        TUninstallForm form(setupFor("Uninstall"), answers, shell);
        ASSERT_TRUE(form.FormCreate());
        form.show();
        runUntilClosed(form);

        QStringList texts = answers.texts;
        texts << form.windowTitle();
        for (const QLabel* label : form.findChildren<QLabel*>())
            texts << label->text();
        // Each text seen is looked up as if it were an English source text. If a different text
        // comes back, it was shown untranslated. Names and paths have no entry, return unchanged
        // and pass.
        QStringList english;
        for (const QString& text : texts)
            if (QCoreApplication::translate("tessaly::uninstall::TUninstallForm", qPrintable(text)) != text)
                english << text;
        EXPECT_EQ(english.join(" | ").toStdString(), "") << language.code;
        // The check sees the window's own texts, translated.
        EXPECT_EQ(answers.texts.size(), 4) << language.code;
        // Without this, a language that was not in force could pass unnoticed, since the lookup
        // above would then change nothing.
        EXPECT_NE(form.windowTitle(), QString::fromLatin1(ApplicationTitle)) << language.code;
    }
}

} // namespace
} // namespace tessaly::uninstall
