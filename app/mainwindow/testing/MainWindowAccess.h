#pragma once
// How tests reach what the main window holds besides its controls: the
// engine components, the catalog, the chooser, the batch. Product code gets
// door structs instead.

#include "TForm1.h"
#include "mainwindow/MainWindowParts.h"

namespace tessaly::testing {

struct MainWindowAccess {
    static MainWindowParts& Parts(TForm1& form) { return *form.parts_; }
    static const MainWindowParts& Parts(const TForm1& form) { return *form.parts_; }
};

inline MainWindowParts& Inside(TForm1& form)
{
    return MainWindowAccess::Parts(form);
}

inline const MainWindowParts& Inside(const TForm1& form)
{
    return MainWindowAccess::Parts(form);
}

} // namespace tessaly::testing
