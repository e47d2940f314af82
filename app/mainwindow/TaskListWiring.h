#pragma once
// Connects the task list, adding sources and the output settings panel to
// the main window: its buttons and menu items, the shared state
// (TaskIds, PanelUpdating, the catalog, the chooser's current profile)
// and the controls that the list's enabling rules switch by name.

class TForm1;

void ConnectTaskList(TForm1& form);
