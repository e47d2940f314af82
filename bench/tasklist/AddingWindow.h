#pragma once
// What the task-list benchmarks add rows through: a window with the task
// list, its view and the settings panel, a one-profile catalog and the
// source adder wired as the main window wires it (each new row selected,
// the profile applied, the panel filled).

#include "OutputSettings.h"
#include "SourceAdder.h"
#include "TaskListView.h"

#include "TFFDecoder.h"

#include <QWidget>

#include <vector>

struct AddingWindow {
    AddingWindow()
    {
        window.resize(824, 528);
        adder.SetHooks({ .applyCurrentProfile = [this] { settings.ShowProfile(0); },
            .selectionChanged = [this](const QModelIndex& row) { settings.Tree1Change(row); } });
        window.show();
    }

    static std::vector<TFormat> OneProfile()
    {
        TFormat profile;
        profile.Name = "MP4";
        profile.Width = -1;
        profile.Height = -1;
        profile.Resolutions = "Smart Fit,640*480";
        return { profile };
    }

    QWidget window;
    tessaly::tasklist::TaskList list;
    tessaly::tasklist::TaskListView view { list, &window };
    tessaly::panel::OutputSettingsPanel panel { &window };
    std::vector<TFormat> catalog = OneProfile();
    tessaly::HeldFlag panelUpdating;
    tessaly::TaskIdSource taskIds;
    tessaly::panel::OutputSettings settings { list, panel, catalog, panelUpdating };
    tessaly::engine::TFFDecoder probe;
    tessaly::sources::SourceAdder adder { list, probe, taskIds, panelUpdating };
};
