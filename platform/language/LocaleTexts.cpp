#include "LocaleTexts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include "tessaly/common/Translatable.h"

namespace tessaly::platform {

namespace {

// The units of the size texts, by their English spelling.
constexpr const char* kUnits[] = {
    TESSALY_TR_NOOP("Units", "BYTE"),
    TESSALY_TR_NOOP("Units", "KB"),
    TESSALY_TR_NOOP("Units", "MB"),
    TESSALY_TR_NOOP("Units", "GB"),
    TESSALY_TR_NOOP("Units", "TB"),
};

QString FromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString LocaleSizeText(std::string_view text)
{
    // An estimate made by sampling starts with "≈ ".
    static const QRegularExpression form(QStringLiteral("^(\u2248 )?(\\d+)(?:\\.(\\d+))? ([A-Z]+)$"));
    const QString english = FromView(text);
    const QRegularExpressionMatch match = form.match(english);
    if (!match.hasMatch())
        return english;
    const QString unit = match.captured(4);
    const char* unitSource = nullptr;
    for (const char* known : kUnits)
        if (unit == QLatin1String(known))
            unitSource = known;
    if (unitSource == nullptr)
        return english;
    QLocale locale;
    // Group separators would make "1023.99" "1,023.99" in English.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString number = match.captured(1) + locale.toString(match.captured(2).toLongLong());
    if (match.hasCaptured(3))
        number += locale.decimalPoint() + match.captured(3);
    return number + QLatin1Char(' ') + QCoreApplication::translate("Units", unitSource);
}

QString LocaleDateTimeText(std::string_view text)
{
    const QString english = FromView(text);
    const QDateTime time = QDateTime::fromString(english, QStringLiteral("yyyy-MM-dd,HH:mm:ss"));
    if (!time.isValid())
        return english;
    //: A file's date and time in QDateTime's format letters: yyyy year, MM month, dd day, HH hour, mm minute, ss
    //: second.
    const QString format = QCoreApplication::translate("Units", "yyyy-MM-dd,HH:mm:ss");
    return QLocale().toString(time, format);
}

} // namespace tessaly::platform
