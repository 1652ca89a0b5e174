// File and folder lists. A FileListBox doubles as the programs' folder scanner: set Path and
// Pattern, Refresh, then read ListCount and List(i). Names come in ascending order without
// regard to case, so the last name of a dated pattern is the newest.
//
// Paths are the suite's: backslashes or slashes, each component matched without regard to
// case against what exists on disk. A folder that does not exist lists nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/list_control.h"

namespace ui {

// Whether a file name matches a pattern of "*" and "?" wild cards, without regard to case;
// several patterns may be joined by ";". An empty pattern matches every name.
bool matches_pattern(const std::string& name, const std::string& pattern);

// The suite's path as a path on this system: separators become "/", and each existing
// component is matched without regard to case. Components that do not exist are kept as
// spelt.
std::string resolve_path(const std::string& path);

class FileListBox : public ListControl {
public:
    FileListBox();
    const std::string& Path() const { return path_; }
    // Setting the folder or the pattern re-reads the list (raising PathChange or PatternChange
    // when it changed), as does Refresh.
    void Path(std::string path);
    const std::string& Pattern() const { return pattern_; }
    void Pattern(std::string pattern);
    void Refresh();
    // The current row's name, "" without one.
    const std::string& FileName() const { return current_text(); }
    std::function<void()> on_path_change, on_pattern_change;
    void save_design() override;
    void restore_design() override;

private:
    void reread();
    std::string path_, pattern_ = "*.*";
    std::string design_path_, design_pattern_;
};

// A folder list: the folders of Path from the top down to Path itself, then the sub-folders
// of Path. Rows 0..ListCount-1 are the sub-folders by full path, in ascending order without
// regard to case. The path's folders have the indices below 0, by full path as Path spells
// them: List(-1) is Path, List(-2) the folder above it, and so on up to the top,
// List(-levels()). ListIndex runs from -levels() (at least -1) to ListCount-1; setting Path
// leaves it at -1, the folder shown. A double click opens the highlighted folder (Path
// becomes it, raising Change) before DblClick runs.
class DirListBox : public ListControl {
public:
    DirListBox();
    const std::string& Path() const { return path_; }
    void Path(std::string path);
    void Refresh();
    // The number of the path's folders, the top one included; 0 without a path.
    int levels() const { return static_cast<int>(folders_.size()); }
    int lowest_index() const override { return levels() > 1 ? -levels() : -1; }
    void user_dbl_click() override;
    void save_design() override;
    void restore_design() override;

protected:
    const std::string& upper_text(int index) const override;

private:
    void reread();
    std::string path_, design_path_;
    std::vector<std::string> folders_; // top first, Path last
};

// The drives of the system as a drop-down list. This system has one root, "/", so the list
// holds that one entry; Drive is the chosen entry. Choosing it raises Change.
class DriveListBox : public ComboBox {
public:
    DriveListBox();
    const std::string& Drive() const { return Text(); }

protected:
    void index_changed() override;
};

} // namespace ui
