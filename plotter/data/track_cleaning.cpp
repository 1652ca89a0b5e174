#include "plotter/data/track_cleaning.h"

#include "plotter/text_numbers.h"

#include <algorithm>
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

// "TRACK <digits>.<blanks>" followed by "FLEX ROUTE : " or "FLEX RTE : ", leftmost; the
// match's start, the end of its digits and its end.
bool FindFlexLabel(std::string_view text, std::size_t& start, std::size_t& digits_end,
                   std::size_t& end) {
    for (std::size_t at = text.find("TRACK "); at != std::string_view::npos;
         at = text.find("TRACK ", at + 1)) {
        std::size_t i = at + 6;
        const std::size_t digits = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        if (i == digits || i >= text.size() || text[i] != '.') continue;
        const std::size_t number_end = i;
        const std::size_t blanks = ++i;
        while (i < text.size() && text[i] == ' ') ++i;
        if (i == blanks) continue;
        for (const std::string_view label : {"FLEX ROUTE : ", "FLEX RTE : "})
            if (text.substr(i, label.size()) == label) {
                start = at;
                digits_end = number_end;
                end = i + label.size();
                return true;
            }
    }
    return false;
}

// Where the points of a flex track end: at the blank before the word of the next heading
// (" JAPAN ROUTE : ", "RCTP/VHHH RTE :"), or at the next flex track, or at the end.
std::size_t FlexRouteEnd(std::string_view text) {
    std::size_t end = text.size();
    for (const std::string_view heading : {" ROUTE :", " RTE :"}) {
        const std::size_t at = text.find(heading);
        if (at == std::string_view::npos) continue;
        const std::size_t word = text.find_last_of(' ', at == 0 ? 0 : at - 1);
        end = std::min(end, word == std::string_view::npos ? 0 : word);
    }
    std::size_t start = 0, digits = 0, label_end = 0;
    if (FindFlexLabel(text, start, digits, label_end)) end = std::min(end, start);
    return end;
}

bool IsTrackIdentifier(std::string_view word) {
    if (word.empty() || word.size() > 3) return false;
    for (const char c : word)
        if (!IsDigit(c) && (c < 'A' || c > 'Z')) return false;
    return true;
}

} // namespace

std::optional<PacificTrack> CleanTdmTrack(std::string text) {
    if (const std::size_t rts = text.find("RTS/"); rts != std::string::npos)
        text.erase(rts == 0 ? 0 : rts - 1);
    if (text.size() < 3) return std::nullopt;
    const std::size_t blank = text.find(' ');
    const std::string_view id = std::string_view(text).substr(0, blank);
    if (blank == std::string::npos || !IsTrackIdentifier(id)) return std::nullopt;
    PacificTrack track{"TDM TRK " + std::string(id), IsDigit(id[0]), text.substr(blank)};
    RemoveWordOnce(track.points, " AMDT ");
    RemoveWordOnce(track.points, " REPLACE ");
    RemoveAmendmentNumber(track.points);
    RemoveTimeGroups(track.points);
    return track;
}

bool NextFlexTrack(std::string& remaining, PacificTrack& track) {
    std::size_t start = 0, digits = 0, end = 0;
    if (!FindFlexLabel(remaining, start, digits, end)) {
        remaining.clear();
        return false;
    }
    track.name = "FLEX TRACK " + remaining.substr(start + 6, digits - start - 6);
    track.eastbound = true;
    remaining.erase(0, end);
    const std::size_t points_end = FlexRouteEnd(remaining);
    track.points = remaining.substr(0, points_end);
    remaining.erase(0, points_end);
    return true;
}

} // namespace plotter
