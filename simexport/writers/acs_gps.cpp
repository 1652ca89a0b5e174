/*
 * Turns the leg list into a text of five-line waypoint blocks and writes it below the current
 * simulator folder. Acs_GpsDO takes the lines from LstFPL, Acs_Programme_Text passes them one by
 * one to Acs_Gps, and that appends a block or skips the line. Cur_Sim_Path must be set before
 * Acs_GpsDO is called, which Cmd_EXEC_Click does for each simulator.
 */
#include "simexport/writers/acs_gps.h"

#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/geo/coords.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/writers/addon_write.h"

namespace simexport {

namespace {

namespace calc = shared::calc;

// More waypoints than the ACS GPS programme takes.
constexpr int kAcsMaxPoints = 99;

// One axis of the position block: letter, whole degrees, "* ", minutes.
std::string Acs_Axis(std::string_view block, int sign, int deg_first, int deg_last, char positive,
                     char negative) {
    // Columns 1-8 of the block hold the latitude and 9-17 the longitude, sign first. A sign column
    // other than "-" counts as positive; a longitude of "-00027.00" gives "W 0* 27.00".
    const char letter = shared::Cols(block, sign, sign) == "-" ? negative : positive;
    return std::string(1, letter) + " " +
           shared::Format(shared::Cols_Plain_Val(block, deg_first, deg_last), "0") + "* " +
           shared::Gps_Minutes(shared::Cols(block, deg_last + 1, deg_last + 5));
}

void Line(std::string& out, std::string_view text) {
    out.append(text);
    out.append("\r\n");
}

} // namespace

std::string Acs_Programs_Folder(const std::string& sim_folder) {
    return sim_folder + "\\ACS-GPS\\Programs";
}

void Acs_Gps(std::string& out, int& count, std::string_view line, bool procs) {
    if (calc::blank(line, {calc::Lat.first, calc::Lat.first + 4})) return;
    if (calc::get_plain_val(line, calc::CourseToDistance) < 4) return;
    const std::string_view leg = calc::get(line, calc::PointKind);
    if (!procs && (leg == "D" || leg == "F")) return;
    const std::string ident(shared::RTrim(calc::get(line, calc::Ident)));
    const std::string_view freq = calc::get(line, calc::Freq);
    const std::string_view block = calc::get(line, calc::Position);
    Line(out, ident);
    // A frequency that reads as zero repeats the bare ident, so the block keeps its five lines.
    Line(out, shared::Plain_Val(freq) != 0 ? ident + ": " + shared::Fit(freq, 6) : ident);
    Line(out, Acs_Axis(block, 9, 10, 12, 'E', 'W'));
    Line(out, Acs_Axis(block, 1, 2, 3, 'N', 'S'));
    Line(out, "");
    ++count;
}

Acs_Programme Acs_Programme_Text(const std::vector<std::string>& fpl, int last, bool procs) {
    Acs_Programme p;
    // A last beyond the list stops at its end, and a negative one gives an empty programme.
    for (int i = 0; i <= last && i < static_cast<int>(fpl.size()); ++i)
        Acs_Gps(p.text, p.count, fpl[i], procs);
    return p;
}

bool frm_XVK_FS::Acs_GpsDO() {
    const MDL_FS& m = s();
    const std::string& sim_folder = m.Cur_Sim_Path;
    // Disabled first and enabled again only past the folder test, so an early return leaves it
    // greyed. Those returns yield true: a missing folder is no failed write.
    Chk_ACSGPS.Enabled(false);
    // No simulator folder: nothing to look for (its bit is never set then).
    if (sim_folder.empty()) return true;
    const std::string folder = Acs_Programs_Folder(sim_folder);
    if (!prg_.installation().folder_exists(folder)) return true;
    const std::vector<std::string> fpl = Addon_Lines(LstFPL);
    const int last =
        Chk_Alternate.Value() == ui::vbChecked ? LstFPL.ListCount() - 1 : m.FPL_Marks[kMarkMainEnd];
    const Acs_Programme p = Acs_Programme_Text(fpl, last, Chk_GpsProcs.Value() == ui::vbChecked);
    const std::string file = folder + "\\" + m.Seg_Name + ".prg";
    const bool written = Addon_Write(prg_, file, p.text);
    // The file is already written in full here; the box only warns.
    if (written && p.count > kAcsMaxPoints)
        host().MsgBox("more then 99 Waypoints in GPS File:\r    You'll have to split it manually!",
                      ui::vbExclamation);
    Chk_ACSGPS.Enabled(true);
    CmdLoad.SetFocus();
    return written;
}

} // namespace simexport
