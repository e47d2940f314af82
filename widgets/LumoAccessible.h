#pragma once
// What assistive technology (screen readers, switch access) learns of the
// picture widgets: TLumoButton and TLumoImage draw pictures only, so
// without this they would be announced as unnamed fillers.
//
// Each is a push button named by its accessible name, else its tool tip
// (else, for a picture with text, that text), with the states disabled,
// focusable and (for a button held down by the mouse) pressed, and the
// press action, which clicks it as the mouse does.

namespace tessaly::widgets {

// Registers the interfaces with Qt's accessibility; safe to call again. The
// widgets call it when they are created.
void InstallLumoAccessibility();

} // namespace tessaly::widgets
