/*
 * Turns the leg lines of the form's list into a SquawkBox plan and saves it under the segment's
 * name. One function builds the text from its arguments alone; the form's method collects those
 * arguments, makes the folder if it is absent and writes the lines. A failure of either disk step
 * goes to File_Error and returns false.
 */
#include "simexport/writers/sqbox_plan.h"

#include <algorithm>

#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/text/columns.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

namespace simexport {

namespace {

namespace calc = shared::calc;

} // namespace

std::vector<std::string> SQBox_Lines(const std::vector<std::string>& fpl, int last,
                                     std::string_view dep_apt, std::string_view des_apt,
                                     std::string_view cruise_fl) {
    std::vector<std::string> out;
    // A cruise level of "350" is written as 35000.
    out.push_back(std::string(shared::Cols(dep_apt, 1, 4)) + ":" +
                  std::string(shared::Cols(des_apt, 1, 4)) + ":" +
                  shared::Format(shared::Plain_Val(cruise_fl) * 100, "0"));
    // Five blanks equal a blank ident, so a first point without one is left out too.
    std::string previous(5, ' ');
    // An empty list gives -1: the loop does not run and only the header line is returned.
    const int end = std::min(last, static_cast<int>(fpl.size()) - 1);
    for (int i = 0; i <= end; ++i) {
        const std::string_view s = fpl[static_cast<std::size_t>(i)];
        if (calc::blank(s, {100, 104})) continue;
        // A short line reads blanks where it ends.
        const std::string ident = shared::Fit(calc::get(s, calc::Ident), 5);
        if (ident == previous) continue;
        // Lines without a position never get here, so A, B without position, A writes A once.
        previous = ident;
        const std::string_view kind = calc::get(s, calc::KeyClass);
        const std::string letter = kind == "N" || kind == "V" ? std::string(kind) : "I";
        // A field of 4812345 becomes 48.123450.
        const double lat = shared::Plain_Val(calc::get(s, calc::Lat)) / 100000;
        const double lon = shared::Plain_Val(calc::get(s, calc::Lon)) / 100000;
        out.push_back(letter + ":" + ident + ":" + shared::Format(lat, "0.000000") + ":" +
                      shared::Format(lon, "0.000000") + ":0:0:0:0");
    }
    return out;
}

bool frm_XVK_FS::SQBox_Do() {
    const MDL_FS& m = s();
    const platform::fs::Installation& inst = prg_.installation();
    const std::string folder = "Flplan\\SQBOX";
    const std::string file = folder + "\\" + m.Seg_Name + ".sbp";
    if (!inst.folder_exists(folder) && !inst.make_folder(folder)) {
        File_Error(file);
        return false;
    }
    std::vector<std::string> fpl;
    // Rows are copied unfiltered, since the mark passed as `last` is used as an index into them.
    for (int i = 0; i < LstFPL.ListCount(); ++i) fpl.push_back(LstFPL.List(i));
    const std::vector<std::string> lines = SQBox_Lines(
        fpl, m.FPL_Marks[kMarkFaf], Lbl_DEPAPT.Caption(), Lbl_DESAPT.Caption(), m.Cruise_FL);
    if (!inst.write_lines_atomic(file, lines)) {
        File_Error(file);
        return false;
    }
    return true;
}

} // namespace simexport
