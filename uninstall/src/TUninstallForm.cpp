/*
 * Shows the uninstall window and drives the removal from it. FormCreate asks for consent and loads
 * the list, showing the window starts a timer, and the timer event runs the whole removal, reports
 * the outcome, opens the product page and closes the window. The form is also the host of the
 * removal, which calls back into it for waits, the path line and the progress bar. Two flags steer
 * this: failed_ keeps the timer event from removing anything, and removing_ blocks closing and a
 * restart of the timer.
 */
#include "TUninstallForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>

namespace tessaly::uninstall {

namespace {

constexpr int ClientWidth = 496;
constexpr int ClientHeight = 360;
constexpr int HeaderHeight = 60;
// Lets the shown window paint before the removal starts.
constexpr std::chrono::milliseconds SettlePause { 200 };
// The grey of the lower area, 0xBBGGRR 15461355 in the window design.
constexpr QRgb StatusAreaColor = qRgb(235, 235, 235);

// Beyond this many, the rest are counted rather than named.
constexpr std::size_t NamedLeftovers = 20;

// A plain widget paints no background of its own unless asked to, so the palette colour needs the
// auto-fill below. The parent owns the new widget.
QWidget* filledArea(QWidget* parent, const char* name, const QColor& colour, const QRect& geometry)
{
    auto* area = new QWidget(parent);
    area->setObjectName(QString::fromLatin1(name));
    area->setGeometry(geometry);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, colour);
    area->setPalette(palette);
    area->setAutoFillBackground(true);
    return area;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(QString::fromLatin1(name));
    result->setGeometry(geometry);
    return result;
}

// The program's own icon when the installation still has it.
QPixmap headerPicture(const std::filesystem::path& installDir, const QStyle* style)
{
    // Tried in this order; a file that is missing or unreadable gives a null pixmap and the next
    // one is tried. The style's trash icon is the last resort.
    for (const char* file : { "pictures/icons/tessaly-pro-32.png", "TessalyPro.png" }) {
        const QPixmap icon(QString::fromStdString((installDir / file).string()));
        if (!icon.isNull())
            return icon.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return style->standardIcon(QStyle::SP_TrashIcon).pixmap(32, 32);
}

} // namespace

// Waits without freezing the window. Other events are handled meanwhile, so handlers of the form
// can run in the middle of a removal.
void processMessagesFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// The dialogs and the shell are kept as references and must outlive the form. The window flags
// leave out the maximise button, which fits the fixed size.
TUninstallForm::TUninstallForm(UninstallSetup setup, UninstallDialogs& dialogs, ShellOpener& shell)
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , setup_(std::move(setup))
    , dialogs_(dialogs)
    , shell_(shell)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(WindowTitle());
    setFixedSize(ClientWidth, ClientHeight);
    buildLayout();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Centres the window in the area free of panels: at a width of 1920 the left edge is (1920
        // - 496) / 2 = 712 from that area's left.
        move(area.x() + (area.width() - ClientWidth) / 2, area.y() + (area.height() - ClientHeight) / 2);
    }
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &TUninstallForm::Timer1Timer);
}

QString TUninstallForm::TipTitle()
{
    return tr("Tip");
}

QString TUninstallForm::WindowTitle()
{
    return tr(ApplicationTitle);
}

QString TUninstallForm::OutcomeText(const std::vector<std::filesystem::path>& left)
{
    if (left.empty())
        return tr("HD Tessaly Pro was successfully removed from your computer.");
    QStringList names;
    // With 23 paths left, the first 20 are named and the text ends with "and 3 more".
    for (std::size_t i = 0; i < left.size() && i < NamedLeftovers; ++i)
        names << QString::fromStdString(left[i].string());
    if (left.size() > NamedLeftovers)
        names << tr("and %1 more").arg(left.size() - NamedLeftovers);
    return tr("HD Tessaly Pro was removed, except: %1").arg(names.join(QStringLiteral(", ")));
}

// Reads setup_ for the picture and the first path line, so it may run only after setup_ is filled.
// Positions within the two areas count from the area's own corner.
void TUninstallForm::buildLayout()
{
    QWidget* header = filledArea(this, "Panel1", QColor(Qt::white), { 0, 0, ClientWidth, HeaderHeight });
    QLabel* status = label(header, "Label1", tr("Uninstall Status"), { 16, 10, 300, 18 });
    QFont bold = status->font();
    bold.setBold(true);
    status->setFont(bold);
    label(header, "Label2", tr("Please wait while HD Tessaly Pro is removed from your computer."), { 28, 32, 400, 18 });
    QLabel* picture = label(header, "Image1", QString(), { ClientWidth - 48, 14, 32, 32 });
    picture->setPixmap(headerPicture(setup_.executable.parent_path(), style()));

    QWidget* area = filledArea(
        this, "Panel2", QColor(StatusAreaColor), { 0, HeaderHeight, ClientWidth, ClientHeight - HeaderHeight });
    label(area, "Label3", tr("Uninstall HD Tessaly Pro..."), { 40, 40, 410, 18 });
    // Until the first entry goes, the line names the folder being removed.
    Label30
        = label(area, "Label30", QString::fromStdString(setup_.executable.parent_path().string()), { 40, 80, 410, 18 });
    ProgressBar1 = new QProgressBar(area);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(40, 104, 410, 18);
    ProgressBar1->setTextVisible(false);
    auto* bevel = new QFrame(area);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(0, area->height() - 48, ClientWidth, 2);
}

// To be called before the window is shown: it fills the list that the timer event works through.
// When it returns false, failed_ is set as well, so a window shown anyway removes nothing.
bool TUninstallForm::FormCreate()
{
    // The question is asked only when the program runs under this name; under another name the
    // first test already fails and the list is loaded at once.
    if (setup_.executable.filename() == ConfirmingExecutableName
        && !dialogs_.askYesNo(
            TipTitle(), tr("Are you sure you want to completely remove HD Tessaly Pro and all of it's components?"))) {
        failed_ = true;
        return false;
    }
    std::optional<RemovalList> list = loadRemovalList(setup_.executable.parent_path() / RemovalListFileName);
    if (!list) {
        failed_ = true;
        dialogs_.showMessage(BoxIcon::None, WindowTitle(), tr("Uninstall error!"));
        return false;
    }
    list_ = std::move(*list);
    return true;
}

void TUninstallForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored, and must not start the timer.
    if (!event->spontaneous())
        FormShow();
}

void TUninstallForm::FormShow()
{
    // The timer event calls show() itself, so without this test a window first shown there would
    // start the timer a second time.
    if (!removing_)
        Timer1.start(setup_.startDelay);
}

// The removal runs inside this one timer event; a close request meanwhile
// would end the nested waits and leave the list half done.
void TUninstallForm::closeEvent(QCloseEvent* event)
{
    if (removing_)
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void TUninstallForm::Timer1Timer()
{
    Timer1.stop();
    if (failed_)
        return;
    // Set before the first wait, because from there on a close request can arrive.
    removing_ = true;
    // The positions run from 1 to the number of entries, so with three entries the bar stands at
    // 0, 50 and 100 percent.
    ProgressBar1->setRange(1, static_cast<int>(list_.entries.size()));
    ProgressBar1->reset();
    show();
    pause(SettlePause);

    // The context lives until this function returns, as the removal only refers to it.
    RemovalContext context { setup_.executable.parent_path(), setup_.homeDir, setup_.registrationFiles };
    // By now the icon and the list file may be deleted; both were read before this point.
    const std::vector<std::filesystem::path> left = removeInstallation(list_, context, *this);

    dialogs_.showMessage(BoxIcon::Question, TipTitle(), OutcomeText(left));
    shell_.open(setup_.productPage);
    QCoreApplication::processEvents();
    // Must be cleared before close(), or closeEvent would ignore the request and the window would
    // stay open.
    removing_ = false;
    close();
}

void TUninstallForm::pause(std::chrono::milliseconds duration)
{
    // A pause given in the setup replaces the nested event loop, so pending events are then
    // handled only if that function does it.
    if (setup_.pause)
        setup_.pause(duration);
    else
        processMessagesFor(duration);
}

void TUninstallForm::showEntry(const std::string& line)
{
    Label30->setText(QString::fromStdString(line));
}

void TUninstallForm::setProgress(int position)
{
    ProgressBar1->setValue(position);
}

} // namespace tessaly::uninstall
