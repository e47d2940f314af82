// What a screen reader finds in every window: each control a user can work
// is named, and the picture buttons, boxes, lists and sliders carry the
// names and roles that say what they are.

#include "EveryWindow.h"
#include "ListedTasks.h"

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

#include "TSpriteEngine.h"

#include <QAccessible>
#include <QAccessibleValueInterface>

#include <set>
#include <string>
#include <vector>

namespace {

bool Interactive(QAccessible::Role role)
{
    static const std::set<QAccessible::Role> kWorkable = { QAccessible::Button, QAccessible::CheckBox,
        QAccessible::RadioButton, QAccessible::ComboBox, QAccessible::Slider, QAccessible::SpinBox,
        QAccessible::EditableText, QAccessible::List, QAccessible::Tree, QAccessible::Table, QAccessible::PageTab,
        QAccessible::Dial, QAccessible::ProgressBar };
    return kWorkable.contains(role);
}

QString Describe(QAccessibleInterface& face)
{
    const QObject* object = face.object();
    return QStringLiteral("%1 (%2, role %3)")
        .arg(object ? object->objectName() : QString(), object ? object->metaObject()->className() : "item")
        .arg(static_cast<int>(face.role()));
}

// What a screen reader announces the object as: its name, or for a box the
// name of its label (on Linux a drop-down box's own name is its value, and
// its label comes as a relation, as for the toolkit's other boxes).
QString AnnouncedName(QAccessibleInterface& face)
{
    if (face.role() == QAccessible::ComboBox) {
        for (const auto& [label, relation] : face.relations(QAccessible::Label))
            return label->text(QAccessible::Name);
        return {};
    }
    return face.text(QAccessible::Name);
}

// Every object under face that the user could reach in window (shown
// there, or shown once the window is) and that has no name.
void CollectUnnamed(QAccessibleInterface& face, const QWidget& window, std::vector<std::string>& unnamed)
{
    if (auto* widget = qobject_cast<QWidget*>(face.object());
        widget && widget != &window && !widget->isVisibleTo(&window))
        return;
    if (Interactive(face.role()) && AnnouncedName(face).trimmed().isEmpty())
        unnamed.push_back(Describe(face).toStdString());
    for (int i = 0; i < face.childCount(); ++i)
        if (QAccessibleInterface* child = face.child(i))
            CollectUnnamed(*child, window, unnamed);
}

QAccessibleInterface& Face(QObject& object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&object);
    EXPECT_NE(face, nullptr);
    return *face;
}

class Accessibility : public ShownProgram { };

TEST_F(Accessibility, EveryControlOfEveryWindowHasAName)
{
    ShowActive();
    AddTask({ "a.mp4" });
    for (const auto& [title, window] : EveryWindow(*windows)) {
        ASSERT_NE(window, nullptr) << title;
        std::vector<std::string> unnamed;
        CollectUnnamed(Face(*window), *window, unnamed);
        // The update interval's box has the check box before it as its
        // caption, not a label: it has its accessible name but no label
        // relation, so a screen reader on Linux reads its value with the
        // check box before it. Known; any other unnamed control is a fault.
        std::erase_if(unnamed, [](const std::string& entry) { return entry.starts_with("ComboBox3 (QComboBox"); });
        EXPECT_EQ(unnamed, std::vector<std::string>()) << "in the " << title << " window";
    }
}

TEST_F(Accessibility, MainWindowControlsSayWhatTheyAre)
{
    ShowActive();
    AddTask({ "a.mp4" });
    TForm1& form = Form1();
    const struct {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    } kControls[] = {
        { &form.LumoButton_play, QAccessible::Button, "Play" },
        { &form.LumoButton_pause, QAccessible::Button, "Pause" },
        { &form.LumoButton_stop, QAccessible::Button, "Stop" },
        { &form.LumoButton_shot, QAccessible::Button, "Snapshot" },
        { &form.LumoButton_open, QAccessible::Button, "Open snapshot folder" },
        { &form.LumoButton_ADD1, QAccessible::Button, "Add" },
        { &form.LumoButton_remove, QAccessible::Button, "Remove" },
        { &form.LumoButton5, QAccessible::Button, "Choose output folder" },
        { &form.LumoButton_RUN, QAccessible::Button, "Convert" },
        { &form.SettingsPanel.Video_size, QAccessible::ComboBox, "Resolution" },
        { &form.SettingsPanel.Video_Encoder, QAccessible::ComboBox, "Video encoder" },
        { &form.SettingsPanel.Audio_Encoder, QAccessible::ComboBox, "Audio encoder" },
        { &form.SettingsPanel.video_quality, QAccessible::ComboBox, "Video bit rate" },
        { &form.SettingsPanel.audio_quality, QAccessible::ComboBox, "Audio bit rate" },
        { &form.SOUND_VOL, QAccessible::Slider, "Volume" },
        { &form.bsSkinSlider2, QAccessible::Slider, "Position" },
        { &form.video_name1, QAccessible::EditableText, "Output folder" },
    };
    for (const auto& control : kControls) {
        QAccessibleInterface& face = Face(*control.control);
        EXPECT_EQ(face.role(), control.role) << control.name;
        EXPECT_EQ(AnnouncedName(face), QString::fromUtf8(control.name));
    }
    // Each box of the panel has a name of its own, though two labels read
    // "Encoder:".
    EXPECT_EQ(form.SettingsPanel.Video_Encoder.accessibleName(), QStringLiteral("Video encoder"));
    EXPECT_EQ(form.SettingsPanel.Audio_Encoder.accessibleName(), QStringLiteral("Audio encoder"));
    EXPECT_EQ(AnnouncedName(Face(*windows->Form_Convert->PaintBox1)), QStringLiteral("Conversion progress"));
    EXPECT_EQ(AnnouncedName(Face(form.profile_bar)).left(16), QStringLiteral("Output profile: "));
    // The buttons' states follow the buttons, and every picture button can
    // be reached with Tab.
    for (const auto& control : kControls) {
        EXPECT_EQ(Face(*control.control).state().disabled, !control.control->isEnabled()) << control.name;
        if (control.role == QAccessible::Button) {
            EXPECT_TRUE(Face(*control.control).state().focusable) << control.name;
        }
    }
    // The sliders tell their value.
    QAccessibleValueInterface* volume = Face(form.SOUND_VOL).valueInterface();
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->currentValue().toInt(), form.SOUND_VOL.value());
}

TEST_F(Accessibility, ChooserTabsAndPicturesAreNamedWithTheProfileDescription)
{
    ShowActive();
    AddTask({ "a.mp4" });
    ProfileChooser& chooser = Parts().Chooser;
    Form1().profile_bar.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&Form1().profile_bar, Qt::Key_Return);
    ASSERT_TRUE(chooser.PRO_MENU.isVisible());

    QAccessibleInterface& canvas = Face(chooser.Menu_Canvas);
    EXPECT_EQ(canvas.text(QAccessible::Name), QStringLiteral("Profile chooser"));
    const TSpriteList& pictures = chooser.Pages[static_cast<std::size_t>(chooser.CurrentPage)].Engine->List();
    ASSERT_GT(pictures.Count(), 1);
    ASSERT_EQ(canvas.childCount(), 13 + pictures.Count());
    for (int page = 0; page < 13; ++page) {
        QAccessibleInterface* tab = canvas.child(page);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), chooser.Pages[static_cast<std::size_t>(page)].Title);
        EXPECT_EQ(tab->state().selected, page == chooser.CurrentPage);
    }
    for (int i = 0; i < pictures.Count(); ++i) {
        QAccessibleInterface* picture = canvas.child(13 + i);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->role(), QAccessible::ListItem);
        EXPECT_EQ(picture->text(QAccessible::Name), pictures[i].Name);
        const TFormat& profile = Parts().ProfileCatalog[static_cast<std::size_t>(pictures[i].ProfileIndex)];
        EXPECT_EQ(picture->text(QAccessible::Description), QString::fromStdString(profile.Description));
    }
    // The keyboard's picture is the focused child.
    EXPECT_EQ(canvas.focusChild(), canvas.child(13));
    QTest::keyClick(&chooser.Menu_Canvas, Qt::Key_Right);
    EXPECT_EQ(canvas.focusChild(), canvas.child(14));
    EXPECT_TRUE(canvas.child(14)->state().focused);
}

} // namespace
