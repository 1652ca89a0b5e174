/*
 * Cuts the caller's string in place, so a reader works through one line piece by piece.
 */
#include "plotter/app/string_utils.h"

#include "plotter/text_words.h"

namespace plotter {

void TrimLeft(std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
}

void TrimRight(std::string& text) {
    const std::size_t end = text.find_first_of("\r\n");
    if (end != std::string::npos) text.erase(end);
}

std::string SplitFirstWord(std::string& text) {
    std::string_view rest = text;
    // Copied before the erase, which would leave a view into text dangling.
    std::string word(TakeFirstWord(rest));
    text.erase(0, text.size() - rest.size());
    return word;
}

} // namespace plotter
