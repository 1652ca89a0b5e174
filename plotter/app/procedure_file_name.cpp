/*
 * Cuts a path into folder, name and extension as plain text, without looking at the disk. The
 * extension is taken from the name alone, so a dot in a folder's name is not mistaken for one.
 */
#include "plotter/app/procedure_file_name.h"

#include "plotter/text_numbers.h"

namespace plotter {
namespace {

std::size_t LastSeparator(std::string_view path) {
    return path.find_last_of("\\/");
}

} // namespace

std::string FileFolder(std::string_view path) {
    const std::size_t sep = LastSeparator(path);
    return sep == std::string_view::npos ? std::string() : std::string(path.substr(0, sep + 1));
}

std::string FileNameWithExtension(std::string_view path) {
    const std::size_t sep = LastSeparator(path);
    return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string FileExtension(std::string_view path) {
    const std::string name = FileNameWithExtension(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string FolderName(std::string_view path) {
    const std::size_t last = LastSeparator(path);
    // With a separator at 0, last - 1 would wrap round and the search would find that same
    // separator again.
    if (last == std::string_view::npos || last == 0) return {};
    const std::size_t before = path.find_last_of("\\/", last - 1);
    if (before == std::string_view::npos) return {};
    // In "C:\NAV\KSEA\X.APP" the last two separators are at 6 and 11, so 4 characters from 7 are
    // taken: "KSEA".
    return std::string(path.substr(before + 1, last - before - 1));
}

bool IsSidExtension(std::string_view extension) {
    // The comparison is case-sensitive and FileExtension keeps the case, so the caller raises it
    // first.
    return extension != ".APP" && extension != ".ARR" && extension != ".ROU";
}

void SidRunway(bool sid_file, std::string_view extension, int& runway, int& side) {
    runway = 36;
    side = 0;
    if (!sid_file || extension.size() <= 2) return;
    if (!IsDigit(extension[1]) || !IsDigit(extension[2])) return;
    // ".04L" gives runway 4 and side 1.
    runway = (extension[1] - '0') * 10 + (extension[2] - '0');
    // The fourth character, also when more follow.
    if (extension.size() >= 4) {
        const char letter = extension[3];
        side = letter == 'L' ? 1 : letter == 'C' ? 2 : letter == 'R' ? 3 : 0;
    }
}

} // namespace plotter
