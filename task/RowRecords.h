#pragma once
// The records of the rows a tool hangs below a task: its marker row and
// the value rows below that. Made here so that the kind and the caption
// shown for it never disagree.

#include "TTree.h"

#include <string>
#include <utility>

inline TTree MarkerRecord(RowKind marker)
{
    TTree record;
    record.Kind = marker;
    record.Caption = MarkerCaption(marker);
    return record;
}

inline TTree ValueRecord(std::string text)
{
    TTree record;
    record.Kind = RowKind::Value;
    record.Caption = std::move(text);
    return record;
}
