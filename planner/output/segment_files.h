// Saved flights: Seg_Save writes the planned flight as a segment file of Flplan\Segment (a
// sequence file after each calculation, a release file when the flight is released) and
// stamps its numbers into the output lists; Seg_Load brings a chosen file back into the main
// window, the calculation tables and, for a release file, the report window's lists.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "planner/engine/command/calc_neighbours.h"
#include "shared/segment/segment_file.h"

namespace ui {
class TextBox;
}

namespace planner {

class Program;
class Loading;

// What the segment files reach of windows above this library; the program's assembly sets
// them. An empty function is a step that does not run.
struct Segment_Links {
    ui::TextBox *Txt_Rem1 = nullptr, *Txt_Rem2 = nullptr; // the report window's remarks
    // The report window's "COMP" tool-bar key shown or hidden.
    std::function<void(bool visible)> Comp_Key;
    // The report window shown (not modal) with the short plan in front.
    std::function<void()> Show_Report;
};

class Segment_Files {
public:
    Segment_Files(Program& program, Loading& loading, CalcNeighbours& neighbours);

    Segment_Links links;

    // Writes a release file ("RLS") or a sequence file (any other kind), whole or not at all.
    // The name of the file written, or nothing when the folder is missing, a number would pass
    // 255 or the write failed; the counters and lists are then as they were.
    std::optional<std::string> Seg_Save(const std::string& kind);

    // The open dialog for a sequence ("SEQ") or release ("RLS") file, then Load_File.
    void Seg_Load(const std::string& kind);
    // Loads a chosen file (a suite path). A file that cannot be read or is not a whole segment
    // file of that kind changes nothing and shows " Opening Segment-File Error !   "; false then.
    bool Load_File(const std::string& path, const std::string& kind);

    // The name the last Seg_Save wrote or tried to write ("" when no number was left).
    const std::string& Last_Name() const { return last_name_; }
    // True when the last Seg_Save had its name and folder and the write itself failed.
    bool Write_Failed() const { return write_failed_; }

    // The state of the controls as a segment file would hold it (what Seg_Save writes).
    shared::Segment_File Current(bool release) const;

private:
    void Apply(const shared::Segment_File& f, bool release);
    // The box of a file that is not loaded, naming it and why.
    void Refuse(const std::string& path, const std::string& why);
    // After a load: a box, and for a release the release button off, when the restored load
    // entries do not give the zero-fuel weight the file's plan was made with.
    void Check_Load_Entries(const shared::Segment_File& f, const std::string& name, bool release);
    // After a load: the date and departure time the file was planned for back in the entry
    // fields (a box names the date planned when the file holds no day).
    void Restore_Departure(const shared::Segment_File& f, const std::string& name);

    Program& prg_;
    Loading& ld_;
    CalcNeighbours& nb_;
    std::string last_name_;
    bool write_failed_ = false;
};

// The release counter a loaded file's name gives: the value of the three characters after the
// first "-" of the name without its folder (the first three when it has no "-"); nothing when
// it lies outside 0 to 255.
std::optional<int> Segment_Name_Number(const std::string& path);

} // namespace planner
