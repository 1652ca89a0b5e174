#include "plotter/data/track_cleaning.h"

#include "plotter/text_numbers.h"

#include <string_view>

namespace plotter {
namespace {

// Removes the first occurrence of the word between its two blanks, keeping the blanks.
void RemoveWordOnce(std::string& text, std::string_view spaced_word) {
    const std::size_t at = text.find(spaced_word);
    if (at != std::string::npos) text.erase(at + 1, spaced_word.size() - 2);
}

// The first " A<digits>/<digits> " (an amendment number), removed between its blanks.
void RemoveAmendmentNumber(std::string& text) {
    for (std::size_t at = text.find(" A"); at != std::string::npos; at = text.find(" A", at + 1)) {
        std::size_t i = at + 2, start = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == start || i >= text.size() || text[i] != '/') continue;
        start = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == start || i >= text.size() || text[i] != ' ') continue;
        text.erase(at + 1, i - at - 1);
        return;
    }
}

// Every run of six or more digits, until none is left (a removal may join two shorter runs).
void RemoveTimeGroups(std::string& text) {
    for (bool removed = true; removed;) {
        removed = false;
        for (std::size_t i = 0; i < text.size();) {
            if (!IsDigit(text[i])) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < text.size() && IsDigit(text[j])) ++j;
            if (j - i >= 6) {
                text.erase(i, j - i);
                removed = true;
                break;
            }
            i = j;
        }
    }
}

// "TRACK <digits>.<blanks>" followed by the label, leftmost; the match's start and end.
bool FindFlexLabel(std::string_view text, std::string_view label, std::size_t& start,
                   std::size_t& end) {
    for (std::size_t at = text.find("TRACK "); at != std::string_view::npos;
         at = text.find("TRACK ", at + 1)) {
        std::size_t i = at + 6, digits = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == digits || i >= text.size() || text[i] != '.') continue;
        const std::size_t blanks = ++i;
        while (i < text.size() && text[i] == ' ') ++i;
        if (i == blanks || text.substr(i, label.size()) != label) continue;
        start = at;
        end = i + label.size();
        return true;
    }
    return false;
}

} // namespace

std::string CleanTdmTrack(std::string text) {
    if (const std::size_t rts = text.find("RTS/"); rts != std::string::npos)
        text.erase(rts == 0 ? 0 : rts - 1);
    if (text.size() < 3) return {};
    if (text[0] >= 'N' && text[0] <= 'Z') return {};
    const int n = TextToInteger(text);
    if (n >= 1 && n <= 9) {
        text[0] = static_cast<char>('M' + n);
    } else if (n >= 10 && n <= 13) {
        text[0] = static_cast<char>('M' + n);
        text[1] = ' ';
    } else if (n != 0) {
        return {};
    }
    RemoveWordOnce(text, " AMDT ");
    RemoveWordOnce(text, " REPLACE ");
    RemoveAmendmentNumber(text);
    RemoveTimeGroups(text);
    return text;
}

bool NextFlexTrack(std::string& remaining, std::string& track_line) {
    std::size_t start = 0, end = 0;
    if (!FindFlexLabel(remaining, "FLEX ROUTE : ", start, end) &&
        !FindFlexLabel(remaining, "FLEX RTE : ", start, end)) {
        remaining.clear();
        return false;
    }
    const int n = TextToInteger(std::string_view(remaining).substr(start + 6, 2));
    if (n < 1 || n > 13) {
        remaining.clear();
        return false;
    }
    track_line = std::string(1, static_cast<char>('M' + n)) + ' ';
    remaining.erase(0, end);
    std::size_t label = remaining.find(" JAPAN ROUTE : ");
    std::size_t label_size = 15;
    if (label == std::string::npos) {
        label = remaining.find(" JAPAN RTE : ");
        label_size = 13;
    }
    if (label == std::string::npos) {
        remaining.clear();
        return false;
    }
    track_line.append(remaining, 0, label);
    remaining.erase(0, label + label_size);
    return true;
}

} // namespace plotter
