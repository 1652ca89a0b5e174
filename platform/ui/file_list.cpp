/*
 * Fills list boxes from the disk. Setting a path or pattern stores it, re-reads the folder and
 * replaces the rows, and only then raises an event, provided the value changed. The folder list
 * also keeps the path's own folders apart from the rows and serves them under negative indices.
 * The design snapshots add the path, and the pattern where there is one, to what the base class
 * saves.
 */
#include "platform/ui/file_list.h"

#include <filesystem>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/wildcard.h"

namespace ui {

bool matches_pattern(const std::string& name, const std::string& pattern) {
    return platform::fs::wildcard_match_any(pattern, name);
}

std::string resolve_path(const std::string& path) {
    namespace fs = std::filesystem;
    // Only a leading separator makes a path absolute; "data/x" is looked up under the current
    // directory. This overload of current_path reports failure through ec instead of throwing and
    // then gives an empty base.
    const bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    std::error_code ec;
    const fs::path base = absolute ? fs::path("/") : fs::current_path(ec);
    return platform::fs::resolve_under(base, path).string();
}

FileListBox::FileListBox() : ListControl(ControlKind::FileListBox) {}

void FileListBox::reread() {
    // An empty path skips the disk but still empties the list and resets the selection.
    std::vector<std::string> names;
    if (!path_.empty())
        names = platform::fs::list(resolve_path(path_), pattern_, platform::fs::Kind::Files);
    s_.rows.clear();
    for (std::string& n : names) s_.rows.push_back(ListRow{std::move(n), 0, false});
    s_.list_index = -1;
    s_.top_index = 0;
    rows_changed(ItemsChange::Reset, -1);
}

void FileListBox::Path(std::string path) {
    const bool change = path != path_;
    path_ = std::move(path);
    // Re-read before raising, so that the handler already sees the new rows.
    reread();
    if (change) raise(Event::PathChange, on_path_change);
}

void FileListBox::Pattern(std::string pattern) {
    const bool change = pattern != pattern_;
    pattern_ = std::move(pattern);
    reread();
    if (change) raise(Event::PatternChange, on_pattern_change);
}

void FileListBox::Refresh() {
    reread();
    Control::Refresh();
}

void FileListBox::save_design() {
    ListControl::save_design();
    design_path_ = path_;
    design_pattern_ = pattern_;
}

void FileListBox::restore_design() {
    ListControl::restore_design();
    path_ = design_path_;
    pattern_ = design_pattern_;
}

DirListBox::DirListBox() : ListControl(ControlKind::DirListBox) {}

namespace {

bool is_path_separator(char c) {
    return c == '\\' || c == '/';
}

// The folders of a path from the top down to the path itself, each spelt as the path spells
// it: "/data\\Flights" gives "/", "/data" and "/data\\Flights".
std::vector<std::string> path_folders(const std::string& path) {
    std::vector<std::string> out;
    std::size_t end = path.size();
    while (end > 1 && is_path_separator(path[end - 1])) --end;
    std::size_t i = 0;
    if (end > 0 && is_path_separator(path[0])) {
        out.push_back(path.substr(0, 1));
        i = 1;
    }
    // For "/data/Flights" i starts at 1, next stops at 5 for "/data" and then at 13 for the whole
    // path. Doubled separators leave next equal to i and add nothing.
    while (i < end) {
        std::size_t next = i;
        while (next < end && !is_path_separator(path[next])) ++next;
        if (next > i) out.push_back(path.substr(0, next));
        i = next + 1;
    }
    // Puts back any separators trimmed from the end: "/data/" gives "/" and "/data/".
    if (!out.empty()) out.back() = path;
    return out;
}

} // namespace

void DirListBox::reread() {
    std::vector<std::string> names;
    if (!path_.empty())
        names = platform::fs::list(resolve_path(path_), "*", platform::fs::Kind::Folders);
    folders_ = path_folders(path_);
    s_.rows.clear();
    std::string prefix = path_;
    if (!prefix.empty() && !is_path_separator(prefix.back())) prefix += '\\';
    for (const std::string& n : names) s_.rows.push_back(ListRow{prefix + n, 0, false});
    s_.list_index = -1;
    s_.top_index = 0;
    rows_changed(ItemsChange::Reset, -1);
}

const std::string& DirListBox::upper_text(int index) const {
    // With three levels, -1 maps to slot 2, the path itself, and -3 to slot 0, the top; -4 falls
    // through to the base class.
    const int at = levels() + index;
    if (at < 0 || index >= 0) return ListControl::upper_text(index);
    return folders_[static_cast<std::size_t>(at)];
}

void DirListBox::Path(std::string path) {
    const bool change = path != path_;
    path_ = std::move(path);
    reread();
    if (change) raise(Event::Change, on_change);
}

void DirListBox::Refresh() {
    reread();
    Control::Refresh();
}

void DirListBox::user_dbl_click() {
    if (!accepts_user()) return;
    // -1 is the folder already shown, so nothing opens. Path takes its text by value, which keeps
    // it intact while reread clears the rows.
    if (ListIndex() != -1) Path(List(ListIndex()));
    ListControl::user_dbl_click();
}

void DirListBox::save_design() {
    ListControl::save_design();
    design_path_ = path_;
}

void DirListBox::restore_design() {
    ListControl::restore_design();
    path_ = design_path_;
    // The folders are derived from the path and not saved, so they must be rebuilt or levels()
    // would still describe the old path.
    folders_ = path_folders(path_);
}

DriveListBox::DriveListBox() {
    Style(vbComboDropdownList);
    AddItem("/");
    ListIndex(0);
}

void DriveListBox::index_changed() {
    ComboBox::index_changed();
    raise(Event::Change, on_change);
}

} // namespace ui
