/*
 * Splits the text in one pass over its characters, tracking whether a word has begun and whether a
 * quote is open. Quotes may start inside a word, so a"b c"d becomes the single word ab cd.
 */
#include "OptionText.h"

namespace tessaly::engine::convert {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

bool splitOptionText(const std::string& text, std::vector<std::string>& words, std::string& errorText)
{
    words.clear();
    std::string word;
    bool inWord = false;
    bool quoted = false;
    for (char c : text) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            quoted = true;
            // An opening quote starts a word even if nothing follows inside it, so "" yields an
            // empty word.
            inWord = true;
        } else if (isBlank(c)) {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before reuse.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted) {
        errorText = "Unterminated quote in the options: " + text;
        return false;
    }
    if (inWord)
        words.push_back(std::move(word));
    return true;
}

} // namespace tessaly::engine::convert
