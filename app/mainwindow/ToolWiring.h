#pragma once
// Connects the editing tools to the main window: the buttons under the task
// list and their items in the main menu and the task list's popup menu.

class AppWindows;
class TForm1;

void ConnectTools(TForm1& form, AppWindows& windows);
