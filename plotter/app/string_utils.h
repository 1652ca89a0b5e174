// The three text operations with which the plotter's readers take their lines apart.
#pragma once

#include <string>

namespace plotter {

// Removes leading blanks (character 32 only; a tab stays).
void TrimLeft(std::string& text);
// Cuts the text at its first carriage return or line feed; blanks before it stay.
void TrimRight(std::string& text);
// TakeFirstWord (text_words.h) on a text kept as a string: returns the first word (up to a
// blank, tab or line feed) and leaves in `text` what follows the run of blanks, tabs and line
// feeds after it. A carriage return belongs to the word.
std::string SplitFirstWord(std::string& text);

} // namespace plotter
