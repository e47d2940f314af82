#include "language/TranslatedMessage.h"

#include "tessaly/common/Placeholders.h"

#include <QCoreApplication>

namespace tessaly::platform {

QString TranslatedText(const ShownMessage& message)
{
    // Filled after the translation, in one pass: a value holding "%2" (a
    // file name) is never filled again.
    const std::string translated = QCoreApplication::translate(message.context, message.text).toStdString();
    return QString::fromStdString(FillPlaces(translated, message.places));
}

} // namespace tessaly::platform
