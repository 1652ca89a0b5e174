// File and folder lists. A FileListBox doubles as the programs' folder scanner: set Path and
// Pattern, Refresh, then read ListCount and List(i). Names come in ascending order without
// regard to case, so the last name of a dated pattern is the newest.
//
// Paths are the suite's: backslashes or slashes, each component matched without regard to
// case against what exists on disk. A folder that does not exist lists nothing.
#pragma once

#include <string>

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

// The sub-folders of Path, by full path in ascending order without regard to case.
class DirListBox : public ListControl {
public:
    DirListBox();
    const std::string& Path() const { return path_; }
    void Path(std::string path);
    void Refresh();
    void save_design() override;
    void restore_design() override;

private:
    void reread();
    std::string path_, design_path_;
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
