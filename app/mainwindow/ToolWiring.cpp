/*
 * Connects the buttons and menu items of the clip, crop, effect and merge tools to the functions
 * that open them on the task list. For each tool whose window exists, one lambda named open
 * gathers what the tool needs and is run by the button and the menu items alike. The handlers copy
 * the path and the callbacks they need from the doors, but keep references and plain pointers to
 * the form, player, prober and windows, which must outlive the connections.
 */
#include "ToolWiring.h"

#include "AppWindows.h"
#include "ClipTool.h"
#include "CropTool.h"
#include "EffectTool.h"
#include "MergeTool.h"
#include "TForm_Merge.h"
#include "TForm_clip.h"
#include "TForm_crop.h"
#include "TForm_effect.h"
#include "mainwindow/MainWindowDesign.h"

#include "TFFDecoder.h"
#include "TFFPlayer.h"
#include "TaskIdSource.h"

#include <QAction>

namespace {

// The merge tool's prober: the main window's, closed again at once.
std::optional<tessaly::sources::ProbedSource> ProbeForMerge(tessaly::engine::TFFDecoder& probe, const std::string& path)
{
    // ProbeClose runs on both ways out, also after a failed open, since the prober is shared with
    // the effect tool and must not stay on this file.
    if (!probe.ProbeOpen(path)) {
        probe.ProbeClose();
        return std::nullopt;
    }
    // All queries are made before ProbeClose, while the prober still has the file open.
    tessaly::sources::ProbedSource probed;
    probed.report = probe.ProbeReport();
    probed.file = probe.ProbeFileInfo();
    probed.videoCount = probe.ProbeVideoCount();
    probed.audioCount = probe.ProbeAudioCount();
    probed.video = probe.ProbeVideoInfo(-1);
    probed.audio = probe.ProbeAudioInfo(-1);
    probed.streams = probe.ProbeStreamList();
    probe.ProbeClose();
    return probed;
}

} // namespace

void ConnectTools(const ToolDoors& doors, AppWindows& windows)
{
    MainWindowDesign& form = doors.controls;
    tessaly::engine::TFFPlayer& player = doors.player;
    tessaly::engine::TFFDecoder& probe = doors.probe;
    tessaly::TaskIdSource& taskIds = doors.taskIds;
    // A window that was not created is null: its tool gets no connections, and the others are
    // still wired.
    if (TForm_clip* clip = windows.Form_clip.get()) {
        // The window borrows the main window's player, whose preview stops.
        const auto open = [&form, &player, clip] {
            tessaly::clip::button_clipClick(form.TaskList1, *clip, [&player] { player.Stop(true); });
        };
        QObject::connect(&form.button_clip, &QPushButton::clicked, &form, open);
        // The menu items follow the button's enabling.
        for (QAction* item : { form.Menu.Clip1, form.TreePopup.AddClip1 })
            if (item)
                QObject::connect(item, &QAction::triggered, &form, [&form, open] {
                    if (form.button_clip.isEnabled())
                        open();
                });
    }
    if (TForm_crop* crop = windows.Form_crop.get()) {
        // The menu items open the tool whether the button is enabled or not.
        // The window plays the source itself, so the main preview stops.
        const auto open = [&form, &player, crop] {
            tessaly::crop::Button_CropClick(form.TaskList1, *crop, [&player] { player.Stop(true); });
        };
        QObject::connect(&form.Button_Crop, &QPushButton::clicked, &form, open);
        for (QAction* item : { form.Menu.Crop1, form.TreePopup.AddCrop1 })
            if (item)
                QObject::connect(item, &QAction::triggered, &form, open);
    }
    if (TForm_effect* effect = windows.Form_effect.get()) {
        // oldFilmClip and warn are copied into the lambda, because doors belongs to the caller and
        // may be gone by the first click.
        const auto open = [&form, &player, &probe, effect, oldFilmClip = doors.oldFilmClip, warn = doors.warn] {
            tessaly::effect::button_effectClick(
                { form.TaskList1, *effect, probe, oldFilmClip, [&player] { player.Stop(true); }, warn });
        };
        QObject::connect(&form.button_effect, &QPushButton::clicked, &form, open);
        // The menu items follow the button: nothing while it is disabled.
        for (QAction* item : { form.Menu.Effects1, form.TreePopup.Effect1 })
            if (item)
                QObject::connect(item, &QAction::triggered, &form, [&form, open] {
                    if (form.button_effect.isEnabled())
                        open();
                });
    }
    if (TForm_Merge* merge = windows.Form_Merge.get()) {
        const auto open = [&form, &probe, &taskIds, merge, applyCurrentProfile = doors.applyCurrentProfile,
                              clearMergeFolder = doors.clearMergeFolder, warn = doors.warn] {
            // Put together at each click from the captured objects. The prober is wrapped, so the
            // merge tool sees a function from a path to an optional source, with nullopt for a
            // file that cannot be opened.
            tessaly::merge::MergeToolDoors mergeDoors {
                { form.TaskList1, taskIds, [&probe](const std::string& path) { return ProbeForMerge(probe, path); },
                    applyCurrentProfile },
                *merge, clearMergeFolder, warn
            };
            tessaly::merge::button_mergeClick(mergeDoors);
            // Merging can change the rows, so the controls' states are worked out anew once the
            // tool returns.
            form.TaskList1.Tree1AfterPaint();
        };
        QObject::connect(&form.button_merge, &QPushButton::clicked, &form, open);
        if (QAction* item = form.Menu.Merge1)
            QObject::connect(item, &QAction::triggered, &form, [&form, open] {
                if (form.button_merge.isEnabled())
                    open();
            });
    }
}
