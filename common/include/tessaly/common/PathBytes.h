#pragma once
// A file name is bytes; the windows carry it as UTF-16 text. Valid UTF-8
// becomes its characters, and every byte that is not part of valid UTF-8
// becomes a lone low surrogate U+DC80 ... U+DCFF, which no decoded text
// holds, so any name the file system holds goes to text and back unchanged
// ("bad\xff\xfename.mp4" included). Shown, such a byte is a replacement
// mark; opened, it is the byte again.

#include <string>
#include <string_view>

namespace tessaly {

std::u16string PathBytesToText(std::string_view bytes);
std::string PathTextToBytes(std::u16string_view text);

} // namespace tessaly
