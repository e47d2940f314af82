/*
 * Triggers the help menu items and the About box of a started program and compares what reaches
 * the desktop shell with the expected targets. The shell object records each request in its opened
 * list, which is what the tests read. The last test needs no program and checks only how a text
 * becomes a URL.
 */
#include "ShellFixture.h"

#include "TForm_About.h"
#include "mainwindow/HelpLinks.h"
#include "startup/ScreenCentre.h"

#include "shell/DesktopShell.h"

#include <QEnterEvent>
#include <QScreen>

namespace {

TEST_F(StartedProgram, HelpItemsOpenThePagesTheHelpFileAndMail)
{
    Form1().Menu.HomePage1->trigger();
    Form1().Menu.ProductPage1->trigger();
    Form1().Menu.Help2->trigger();
    Form1().Menu.Email1->trigger();
    // One comparison of the whole list checks the targets, their order and that no item opened
    // anything extra.
    EXPECT_EQ(shell->opened,
        QStringList({ QString::fromUtf8(kHomePageAddress), QString::fromUtf8(kProductPageAddress),
            QString::fromStdString((folder.path / "Help.html").string()),
            QStringLiteral("MAILTO:") + QString::fromUtf8(kSupportAddress) }));
}

TEST_F(StartedProgram, AboutBoxIsCentredAndShowsTheVersionAndAddresses)
{
    TForm_About& about = *windows->Form_About;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
    EXPECT_EQ(about.size(), QSize(375, 240));
    EXPECT_EQ(about.ver.text(), QStringLiteral("5.0"));
    EXPECT_TRUE(about.Label1.font().underline());
    EXPECT_EQ(about.Label1.cursor().shape(), Qt::PointingHandCursor);

    QPoint shownAt;
    // The box is modal, so its position is read in the second function while it is up; shownAt
    // stays at (0, 0) if no modal window appears.
    WithModalWindows([&] { Form1().About1Click(); }, [&](QWidget& modal) { shownAt = modal.pos(); });
    EXPECT_EQ(shownAt, CentredTopLeft(about.screen()->geometry(), about.size()));
}

TEST_F(StartedProgram, AboutAddressesLightUpWhenPointedAtAndOpenWhenClicked)
{
    TForm_About& about = *windows->Form_About;
    const QColor resting(115, 137, 202);
    const QColor pointed(185, 207, 252);
    for (QLabel* label : { static_cast<QLabel*>(&about.Label1), static_cast<QLabel*>(&about.Label2) }) {
        EXPECT_EQ(TForm_About::ShownColour(*label), resting);
        // The events go straight to the label, so the real mouse position plays no part.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(label, &enter);
        EXPECT_EQ(TForm_About::ShownColour(*label), pointed);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        EXPECT_EQ(TForm_About::ShownColour(*label), resting);
    }
    about.Label1Click();
    about.Label2Click();
    EXPECT_EQ(shell->opened, QStringList({ QStringLiteral("mailto:") + about.Label1.text(), about.Label2.text() }));
}

TEST(ShellTargetUrl, AddressesKeepTheirSchemeAndPathsBecomeFiles)
{
    using tessaly::platform::ShellTargetUrl;
    // QUrl turns a scheme into small letters, so the capitals used by the mail menu item compare
    // equal here.
    EXPECT_EQ(ShellTargetUrl(QStringLiteral("MAILTO:a@b.example")).scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(ShellTargetUrl(QStringLiteral("https://www.brixelsoft.example/")).host(),
        QStringLiteral("www.brixelsoft.example"));
    // The space in the path must survive the way into the URL and back again.
    const QUrl file = ShellTargetUrl(QStringLiteral("/opt/Tessaly Pro/Help.html"));
    EXPECT_TRUE(file.isLocalFile());
    EXPECT_EQ(file.toLocalFile(), QStringLiteral("/opt/Tessaly Pro/Help.html"));
}

} // namespace
