/*
 * Picks the table line for each airport of a plan in one pass over the list, then fills whatever
 * stayed blank with a "*" key. SaveAptFreq later looks for that leading "*" to put the real code
 * in its place.
 */
#include "simexport/plan/freq_pick.h"

#include "platform/ui/list_control.h"
#include "shared/navdb/records.h"
#include "shared/text/columns.h"
#include "simexport/freq/apt_freq_table.h"

namespace simexport {

namespace {

constexpr std::size_t kFreqLine = 64;

using shared::navdb::AirportRecord;

std::string Code(const std::string& record) {
    return shared::navdb::get(record, AirportRecord::Icao);
}

} // namespace

Freq_Lines Pick_Freq_Lines(const ui::ListBox& table, const std::string& dep_record,
                           const std::string& des_record, const std::string& alt_record,
                           bool with_alt) {
    Freq_Lines out{std::string(kFreqLine, ' '), std::string(kFreqLine, ' '),
                   std::string(kFreqLine, ' ')};
    const std::string dep = Code(dep_record), des = Code(des_record), alt = Code(alt_record);
    for (int i = 0; i < table.ListCount(); ++i) {
        const std::string& line = table.List(i);
        const std::string code = shared::Fit(AptFreq_Code(line), 4);
        // The three tests are independent, so one table line can serve several airports, as when a
        // flight returns to its departure field.
        if (code == dep) out.dep = line;
        if (code == des) out.des = line;
        if (with_alt && code == alt) out.alt = line;
    }
    const struct {
        std::string& line;
        const char* mark;
    } blanks[] = {{out.dep, "*DEP"}, {out.des, "*DES"}, {out.alt, "*ALT"}};
    // Each entry refers to a member of out, so the assignment changes the result itself.
    for (const auto& b : blanks)
        if (b.line.find_first_not_of(' ') == std::string::npos)
            b.line = b.mark + std::string(kFreqLine - 4, ' ');
    return out;
}

} // namespace simexport
