#pragma once
// The main window's controls at their designed places on the 824 x 528
// client area. Behaviour lives in TForm1; the features behind most of these
// controls (preview, task list, settings panel, profile bar) attach to them
// from their own files.

#include "MainMenu.h"
#include "ProgramFolder.h"
#include "TLumoButton.h"
#include "TLumoImage.h"

#include "OutputSettingsPanel.h"
#include "PreviewDisplay.h"
#include "TaskListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include <vector>

class MainWindowDesign : public QWidget {
    Q_OBJECT

public:
    explicit MainWindowDesign(const tessaly::settings::ProgramFolder& programFolder, QWidget* parent = nullptr);

    // Background picture over the whole client area, below every control.
    QLabel Image1 { this };

    QMenuBar bsSkinMainMenu1 { this };
    QActionGroup AfterDoneGroup { this };
    MainMenuActions Menu;
    QMenu TreePopupMenu { this };
    TreePopupActions TreePopup;

    // Preview.
    tessaly::preview::PreviewDisplay Panel1 { this };
    QLabel Label8 { this };
    QLabel Label9 { QStringLiteral("/"), this };
    QLabel Label7 { this };
    TLumoImage SOUND_ON { this };
    TLumoImage SOUND_OFF { this };
    QSlider SOUND_VOL { Qt::Horizontal, this };
    QSlider bsSkinSlider2 { Qt::Horizontal, this };
    QLabel PLAY_BAR { &bsSkinSlider2 };
    TLumoButton LumoButton_play { this };
    TLumoButton LumoButton_pause { this };
    TLumoButton LumoButton_stop { this };
    TLumoButton LumoButton_shot { this };
    TLumoButton LumoButton_open { this };

    // Task list, with the start picture over it while it is empty.
    // The rows and selection of Tree1, which shows them.
    tessaly::tasklist::TaskList TaskList1;
    tessaly::tasklist::TaskListView Tree1 { TaskList1, this };
    QLabel MAIN_LOGO { this };
    // Under the preview: the file a snapshot went to, for three seconds.
    QLabel SnapshotNote { this };
    TLumoButton LumoButton_ADD1 { this };
    TLumoButton LumoButton_remove { this };
    QPushButton button_merge { tr("Merge"), this };
    QPushButton button_clip { tr("Clip"), this };
    QPushButton Button_Crop { tr("Crop"), this };
    QPushButton button_effect { tr("Effect"), this };

    // Output settings panel.
    tessaly::panel::OutputSettingsPanel SettingsPanel { this };

    // Profile.
    TLumoImage profile_bar { this };
    QPushButton Button_set { tr("Advanced"), this };
    QPushButton Button_profile { tr("Profile"), this };

    // Output folder.
    QLineEdit video_name1 { this };
    TLumoButton LumoButton5 { this };
    QPushButton Button_open { tr("Open"), this };

    TLumoButton LumoButton_RUN { this };

    QSystemTrayIcon TrayIcon1 { this };
    // Tray pictures for the conversion's progress steps 0 ... 10.
    std::vector<QIcon> Tray_icon;
    QMenu TrayPopupMenu2 { this };
    TrayMenuActions TrayMenu;

    // Started by the completion actions; closes the main window when it fires.
    QTimer Timer_close { this };

private:
    QLabel* AddLabel(const QString& text, int left, int top);
    void LayOutPreview();
    void LayOutTaskList();
    void LayOutProfileAndOutput();
    void FitCaptions(std::initializer_list<QPushButton*> buttons);
    void LoadPictures();
    // MainWindowNames.cpp.
    void NameControls();
    // MainWindowKeys.cpp.
    void WireKeys();

    std::string folder_;
};
