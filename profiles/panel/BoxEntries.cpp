#include "BoxEntries.h"

#include "ShownEntry.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QSignalBlocker>

#include <algorithm>

namespace tessaly::panel {
namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The room a list's entry takes beside its text: the list's frame and the
// entry's padding.
constexpr int kEntryPadding = 20;

// A translated entry may be wider than its box, which keeps the width of
// its design; the list it opens widens to show every entry whole.
void FitListToEntries(QComboBox& box)
{
    QAbstractItemView& list = *box.view();
    int widest = 0;
    for (int i = 0; i < box.count(); ++i)
        widest = std::max(widest, list.fontMetrics().horizontalAdvance(box.itemText(i)));
    list.setMinimumWidth(widest == 0 ? 0 : widest + kEntryPadding);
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
    FitListToEntries(box);
}

void SetEntries(QComboBox& box, const std::vector<std::string>& values, int selected)
{
    box.clear();
    for (const std::string& value : values)
        box.addItem(ShownEntryText(value), FromUtf8(value));
    FitListToEntries(box);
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
    FitListToEntries(to);
    to.setCurrentIndex(from.currentIndex());
}

} // namespace tessaly::panel
