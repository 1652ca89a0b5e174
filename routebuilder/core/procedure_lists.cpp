/*
 * Fills the airport picker and the two procedure selectors from the navigation files. The SID,
 * STAR and go-around listings share one pass, which walks the airport's run of records, gives each
 * one it keeps a kind letter and offers its name in a selector. Names also go to Lst_IND and
 * records to Lst_DAT, which later steps of the procedure chain search. A listing therefore has to
 * run before DEF_All, which refills the second selector from Lst_IND.
 */
#include "routebuilder/core/procedure_lists.h"

#include "routebuilder/core/frm_rapt.h"
#include "routebuilder/core/frm_rdbg.h"
#include "routebuilder/core/frm_rout.h"
#include "routebuilder/core/program.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/airport_file.h"
#include "shared/navdb/files.h"
#include "shared/navdb/keys.h"
#include "shared/navdb/lookup.h"
#include "shared/navdb/number.h"
#include "shared/navdb/record_file.h"
#include "shared/navdb/records.h"

#include <string>

namespace routebuilder {
namespace {

namespace navdb = shared::navdb;
using navdb::ProcedureRecord;

enum class Listing { Sid, Star, GoAround };

// The kind marks of the listed names.
constexpr char kMarkSid = 'D';
constexpr char kMarkTransition = 'T';
constexpr char kMarkStar = 'E';
constexpr char kMarkApproach = 'A';
constexpr char kMarkGoAround = 'G';
constexpr const char* kGoAroundPrefix = "GA:  ";
constexpr int kMarkPosition = 27; // of the listed name (record column 47)

// The encoded-file test of a navigation file; a missing or empty file answers plain.
std::int16_t encoding_of(const Program& p, std::string_view file) {
    std::string first;
    return shared::Is_ENC(p.installation().resolve(file), first).value_or(shared::kPlain);
}

// The kind mark of a record the listing keeps, or 0 when its filter drops it.
char mark_of(Listing kind, const std::string& rec) {
    const char type = navdb::at(rec, ProcedureRecord::TypeLetter.first);
    const char attribute = navdb::at(rec, ProcedureRecord::ApproachMark.first);
    switch (kind) {
    case Listing::Sid:
        if (type != 'D') return 0;
        // A departure leg counts as a SID only with the "RW" mark and a runway number other than
        // 0; other departure legs become transitions.
        return navdb::get(rec, ProcedureRecord::RunwayMark) == "RW" &&
                       navdb::read_whole(navdb::get(rec, ProcedureRecord::Runway)) != 0
                   ? kMarkSid
                   : kMarkTransition;
    case Listing::Star:
        if (type == 'D') return 0;
        if (type == 'E') return kMarkStar;
        // Whatever is neither D nor E lands here, so the approach mark alone separates an approach
        // from a go-around.
        return attribute == 'A' ? kMarkApproach : kMarkGoAround;
    case Listing::GoAround:
        return type == 'F' && attribute != 'A' ? kMarkGoAround : 0;
    }
    return 0;
}

// A selector without entries shows the placeholder, chosen and disabled; one with entries
// is enabled with nothing chosen.
void finish(ui::ComboBox& selector) {
    if (selector.ListCount() == 0) {
        selector.AddItem(kNoneAvailable);
        selector.ListIndex(0);
        selector.Enabled(false);
    } else {
        selector.ListIndex(-1);
        selector.Enabled(true);
    }
}

void list_procedures(Program& p, Listing kind) {
    MDL_ROUT& s = p.rout;
    Frm_ROUT& w = p.frm_rout();
    Frm_RDBG& t = p.frm_rdbg();
    if (kind == Listing::GoAround) {
        // Returns before anything is cleared, so without an airport the earlier listing stays as
        // it was.
        if (s.proc_airport.empty()) return;
        w.Lbl_DEF1.Caption("");
        w.Lbl_DEF2.Caption("GA :");
    }
    w.cbo_DEF1.Clear();
    w.cbo_DEF2.Clear();
    t.Lst_DAT.Clear();
    t.Lst_IND.Clear();
    if (kind == Listing::Sid) w.Txt_Stat.Text("Select SID/Transition");
    s.data_encoded = encoding_of(p, navdb::files::Def);

    // A start of 0 or less skips the reading; the selectors then stay empty and finish gives them
    // the placeholder.
    const std::int32_t first = navdb::run_start(p.library().index(), 0, navdb::files::DefInd,
                                                navdb::lookup_form(s.proc_airport, 40));
    if (first > 0) {
        if (kind == Listing::Star) w.Txt_Stat.Text("Select STAR/ARR/GA");
        if (kind == Listing::GoAround) w.Txt_Stat.Text("Select GA of Destination");
        const navdb::RecordFile def =
            p.records().open(p.installation().resolve(navdb::files::Def), ProcedureRecord::Length,
                             s.data_encoded == shared::kEncoded);
        std::string last_name, rec;
        bool named = false;
        for (std::int64_t n = first; n <= def.count(); ++n) {
            if (!def.read(n, rec)) break;
            // The airport's records lie in one run, so the first record of another airport ends
            // the walk.
            if (navdb::get(rec, ProcedureRecord::Airport) != s.proc_airport) break;
            const char mark = mark_of(kind, rec);
            if (mark == 0) continue;
            std::string name = navdb::get(rec, ProcedureRecord::Name);
            // The position counts from 1, so the mark goes to index 26; DEF_All and the procedure
            // insertion read it back there.
            name[kMarkPosition - 1] = mark;
            if (mark == kMarkGoAround) {
                // The prefix overwrites five characters with five, in the name and in the record
                // alike, so no later column shifts. The go-around search in Lst_DAT matches on
                // this prefix.
                name.replace(0, 5, kGoAroundPrefix);
                navdb::put(rec, navdb::Field{ProcedureRecord::Name.first, 5}, kGoAroundPrefix);
                navdb::put(rec, ProcedureRecord::KindMark, std::string(1, kMarkGoAround));
            }
            // Compares with the previous name only: A, A, B, A is listed as A, B, A.
            if (!named || name != last_name) {
                const bool first_selector = mark == kMarkSid || mark == kMarkStar;
                (first_selector ? w.cbo_DEF1 : w.cbo_DEF2).AddItem(name);
                t.Lst_IND.AddItem(name);
                last_name = name;
                named = true;
            }
            // Stored outside the name test, so a procedure of three legs gives one name but three
            // records.
            t.Lst_DAT.AddItem(rec);
        }
    }
    if (kind == Listing::Sid) {
        w.Lbl_DEF1.Caption("SID:");
        w.Lbl_DEF2.Caption("TRA:");
    } else if (kind == Listing::Star) {
        w.Lbl_DEF1.Caption("STAR:");
        w.Lbl_DEF2.Caption("ARR:");
    }
    // A go-around listing puts nothing into the first selector, so here it ends up disabled with
    // the placeholder.
    finish(w.cbo_DEF1);
    finish(w.cbo_DEF2);
}

} // namespace

void Get_APT(Program& p) {
    MDL_ROUT& s = p.rout;
    ui::ComboBox& list = p.frm_rapt().cboAPT;
    list.Clear();
    s.data_encoded = encoding_of(p, navdb::files::Apt);
    const bool encoded = s.data_encoded == shared::kEncoded;
    for (std::string_view file : {navdb::files::UserApt, navdb::files::Apt}) {
        const auto records = navdb::read_airport_file(p.installation().resolve(file), encoded);
        // An unreadable file is passed over, and the other one still fills the picker.
        if (!records) continue;
        for (const auto& r : *records) list.AddItem(r.text());
    }
    p.frm_rapt().Refresh();
}

void Get_SID(Program& p) {
    list_procedures(p, Listing::Sid);
}

void Get_STAR(Program& p) {
    list_procedures(p, Listing::Star);
}

void Get_GA(Program& p) {
    list_procedures(p, Listing::GoAround);
}

// Widens the second selector again after offer_next has narrowed it to names starting at one fix.
// It works from the names already in Lst_IND and reads no file.
void DEF_All(Program& p) {
    ui::ComboBox& selector = p.frm_rout().cbo_DEF2;
    const ui::ListBox& names = p.frm_rdbg().Lst_IND;
    selector.Clear();
    std::string last;
    for (int i = 0; i < names.ListCount(); ++i) {
        const std::string& name = names.List(i);
        const char mark = navdb::at(name, kMarkPosition);
        // SIDs and STARs belong to the first selector, so T, A and G names remain; skipped names
        // leave last unchanged.
        if (mark == kMarkStar || mark == kMarkSid || name == last) continue;
        selector.AddItem(name);
        last = name;
    }
    finish(selector);
}

} // namespace routebuilder
