#pragma once
// What assistive technology finds on the chooser's canvas, which draws its
// tabs and profile pictures itself: a pane named by the canvas's accessible
// name whose children are the canvas's items (ChooserCanvas::Items): the
// page tabs, selected while their page is shown, and the shown page's
// profiles with their name and description, focused while the keyboard
// stands on one.

class ChooserCanvas;

// Registers the interface with Qt's accessibility; safe to call again. The
// canvas calls it when it is created.
void InstallChooserAccessibility();

// Tells assistive technology that the keyboard now stands on item index.
void NotifyChooserFocus(ChooserCanvas& canvas, int index);
