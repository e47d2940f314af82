#pragma once
// A translation source file (.ts) read for the tests: every message with
// its context, English text and translation as the file holds them.

#include <QFile>
#include <QString>
#include <QXmlStreamReader>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    // The translation's type attribute: empty when finished, else
    // "unfinished", "vanished" or "obsolete".
    QString state;
};

struct TsCatalog {
    QString language;
    std::vector<TsMessage> messages;
    QString error;

    // Translation by English text; a text of several contexts takes the last.
    std::map<QString, QString> BySource() const
    {
        std::map<QString, QString> bySource;
        for (const TsMessage& message : messages)
            bySource[message.source] = message.translation;
        return bySource;
    }
};

// The text of an element, with lupdate's <byte value="xd"/> for the bytes
// XML cannot carry.
inline QString ReadTsText(QXmlStreamReader& xml)
{
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == u"byte")
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != u"byte")
            break;
    }
    return text;
}

inline TsCatalog ReadTsCatalog(const std::filesystem::path& file)
{
    TsCatalog catalog;
    QFile input(QString::fromStdString(file.string()));
    if (!input.open(QIODevice::ReadOnly)) {
        catalog.error = QStringLiteral("cannot open ") + input.fileName();
        return catalog;
    }
    QXmlStreamReader xml(&input);
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"TS")
                catalog.language = xml.attributes().value(QLatin1String("language")).toString();
            else if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"message")
                message = TsMessage { context, {}, {}, {} };
            else if (xml.name() == u"source")
                message.source = ReadTsText(xml);
            else if (xml.name() == u"translation") {
                message.state = xml.attributes().value(QLatin1String("type")).toString();
                message.translation = ReadTsText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            catalog.messages.push_back(message);
        }
    }
    if (xml.hasError())
        catalog.error = file.filename().c_str() + QStringLiteral(": ") + xml.errorString();
    return catalog;
}

// The shipped translations, by the code of their file names.
inline const char* const kTranslatedLanguages[] = { "de", "fr", "es", "pt_BR", "zh_CN" };

inline std::filesystem::path TsFile(const char* language)
{
    return std::filesystem::path(TRANSLATIONS_SOURCE_DIR) / (std::string("tessaly_") + language + ".ts");
}
