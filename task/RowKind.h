#pragma once
// What a row of the task list is, and the one place the captions of the
// tools' marker rows come from. Code tells rows apart by the kind, never by
// their text: a source may well be named "Clip.mp4".

#include <cstdint>
#include <ostream>
#include <string_view>

enum class RowKind : std::int8_t {
    Source, // a task, or one source of a merge group
    EffectMarker, // the marker rows hold a tool's switch (their check box)
    ClipMarker,
    CropMarker,
    MergeMarker,
    Value, // one "<caption> = <amount>" line below a marker
};

constexpr bool IsMarker(RowKind kind)
{
    return kind == RowKind::EffectMarker || kind == RowKind::ClipMarker || kind == RowKind::CropMarker
        || kind == RowKind::MergeMarker;
}

// The "File Name" text of a marker row; empty for the other kinds, whose
// text is their own (a file name, a merge group's name, a value line).
constexpr std::string_view MarkerCaption(RowKind kind)
{
    switch (kind) {
    case RowKind::EffectMarker:
        return "Effect";
    case RowKind::ClipMarker:
        return "Clip";
    case RowKind::CropMarker:
        return "Crop";
    case RowKind::MergeMarker:
        return "Merge";
    case RowKind::Source:
    case RowKind::Value:
        break;
    }
    return {};
}

// Readable values in test failures.
inline std::ostream& operator<<(std::ostream& out, RowKind kind)
{
    switch (kind) {
    case RowKind::Source:
        return out << "Source";
    case RowKind::Value:
        return out << "Value";
    default:
        return out << MarkerCaption(kind) << " marker";
    }
}
