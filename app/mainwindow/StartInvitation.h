#pragma once
// The invitation on the start picture over the empty task list, painted in
// the program's language onto the picture the asset generator draws without
// words: a bold line and a dimmer hint under it, centred, each made smaller
// where a language's text would not fit the picture's width.

#include <QImage>
#include <QString>

QImage WithStartInvitation(QImage picture, const QString& invitation, const QString& hint);
