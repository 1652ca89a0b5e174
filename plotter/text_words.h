// Words and letters of the plotter's texts (track messages, route strings, commands).
#pragma once

#include <string>
#include <string_view>

namespace plotter {

// An ASCII letter in upper case, whatever the locale; other bytes as they are.
inline char UpperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text with its ASCII letters in upper case, whatever the locale.
inline std::string UpperText(std::string_view text) {
    std::string s(text);
    for (char& c : s) c = UpperLetter(c);
    return s;
}

inline bool IsWordEnd(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// The first word of the text, taken off it: leading blanks trimmed, the word ends at a blank,
// tab or line feed, and the run of those behind it goes too.
inline std::string_view TakeFirstWord(std::string_view& text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    std::size_t end = start;
    while (end < text.size() && !IsWordEnd(text[end])) ++end;
    const std::string_view word = text.substr(start, end - start);
    while (end < text.size() && IsWordEnd(text[end])) ++end;
    text.remove_prefix(end);
    return word;
}

} // namespace plotter
