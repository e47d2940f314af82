#include "BoxEntries.h"

#include "ShownEntry.h"

#include <QCoreApplication>
#include <QSignalBlocker>

namespace tessaly::panel {
namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QString ShownEntryText(std::string_view entry)
{
    const ShownEntry shown = ShownFormOf(entry);
    if (shown.form.empty())
        return FromUtf8(entry);
    QString text = QCoreApplication::translate(kShownEntryContext, std::string(shown.form).c_str());
    for (const std::string& place : shown.places)
        text = text.arg(QString::fromStdString(place));
    return text;
}

void AddEntry(QComboBox& box, std::string_view value)
{
    box.addItem(ShownEntryText(value), FromUtf8(value));
}

void SetEntries(QComboBox& box, const std::vector<std::string>& values, int selected)
{
    box.clear();
    for (const std::string& value : values)
        AddEntry(box, value);
    box.setCurrentIndex(selected);
}

std::string CurrentValue(const QComboBox& box)
{
    return box.currentIndex() < 0 ? std::string() : box.currentData().toString().toStdString();
}

int EntryIndexOf(const QComboBox& box, std::string_view value)
{
    return box.findData(FromUtf8(value));
}

void CopyEntries(const QComboBox& from, QComboBox& to)
{
    const QSignalBlocker quiet(to);
    to.clear();
    for (int i = 0; i < from.count(); ++i)
        to.addItem(from.itemText(i), from.itemData(i));
    to.setCurrentIndex(from.currentIndex());
}

} // namespace tessaly::panel
