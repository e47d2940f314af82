#pragma once
// Handing web pages, mail addresses, folders and files to the desktop. Every
// call returns at once; whether the desktop managed is not reported, as the
// program shows no message of its own when opening fails.

#include <QString>

namespace tessaly::platform {

class Shell {
public:
    virtual ~Shell() = default;

    // The desktop's "open" action on target: a web address, a "mailto:" link
    // (the scheme in any case) or a local folder or file path.
    virtual void Open(const QString& target) = 0;
    // Shows the file selected in the file manager; opens its folder when no
    // file manager offers that.
    virtual void ShowInFileManager(const QString& file) = 0;
};

} // namespace tessaly::platform
