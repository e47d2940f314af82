#pragma once
// Marks a text of the logic below the windows that a window shows, so the
// translation tools collect it under its context; the text itself stays
// the English one. The window that shows it passes the same context and
// text to Qt's translation (QCoreApplication::translate), which gives the
// text of the user's language, or the English one where none is known.
#define TESSALY_TR_NOOP(context, text) text
