#pragma once
// Writes catalog records in the line layout of format.dat: a first line the
// reader skips, thirty lines per record (every optional line present, the
// empty-element form where an encoder list or encoder is empty), and the
// closing "</Product>".

#include "TFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace tessaly::assets {

std::string formatDatText(const std::vector<TFormat>& catalog);

// The caption of a category's chooser page ("Video" for 1), empty when the
// id has no page.
std::string_view categoryCaption(int categoryId);

} // namespace tessaly::assets
