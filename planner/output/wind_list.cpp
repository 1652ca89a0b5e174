/*
 * Prints airports and route points as rows laid out by a template, with position, wind and name.
 * List_Writer's Run chooses the PBR list or the route list with its alternates; each list is a
 * heading, its airport lines and then its waypoints. The lines pass through Formatted to
 * List_Line, where the offset tells the two record kinds apart: 0 for an airport record, rte_ofs
 * for a calculation row. A failed line ends the section, and the rows added before it stay.
 */
#include "planner/output/wind_list.h"

#include <array>
#include <string>
#include <string_view>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/mdl_fman.h"
#include "planner/output/report_context.h"
#include "planner/output/row_template.h"
#include "planner/output/template_lines.h"
#include "platform/ui/list_control.h"
#include "shared/geo/coords.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

// Serves both as the length of a row and as the last column where a token may begin.
constexpr int kWindRowWidth = 79;
constexpr int kNameWidth = 21;

// The order must match kListTokens, because List_Line casts its loop index to this type.
enum Wind_Tok { kIcao, kWindFreq, kLat, kLon, kMag, kWd, kKts, kTmp, kWc, kName };
struct List_Token {
    std::string_view token;
    int width; // the name's field is as wide as the name, at most kNameWidth
};
// The \xB0 is the degree sign as a single Latin-1 byte; in UTF-8 it would be two bytes.
constexpr std::array<List_Token, 10> kListTokens = {{{"!ICAO", 5},
                                                     {"*FREQ", 6},
                                                     {"*LATITUDE", 8},
                                                     {"*LONGITUDE", 9},
                                                     {"*MAG", 6},
                                                     {"*WD\xB0", 4},
                                                     {"*KTS", 3},
                                                     {"*TMP", 4},
                                                     {"*WC ", 4},
                                                     {"*NAME", kNameWidth}}};

std::string Col_Text(std::string_view row, int first, int last) {
    return std::string(shared::Cols(row, first, last));
}

// The point's name behind the record: up to the closing "<", or the 30 columns there.
std::string Name_Of(std::string_view l, int o) {
    // The length comes from the size of the row, so the "<" is taken to be its last character: a
    // row of 170 columns at offset 0 gives columns 161-169. The column test also keeps that length
    // from going negative. A row too short for either form gives an empty name.
    const auto lt = l.find('<');
    std::string n;
    if (lt != std::string_view::npos && static_cast<int>(lt) + 1 > 160 + o)
        n = std::string(shared::Mid(l, 161 + o, static_cast<int>(l.size()) - 161 - o));
    else if (static_cast<int>(l.size()) >= 160 + o)
        n = std::string(shared::Trim(shared::Cols(l, 160 + o, 189 + o)));
    return n.substr(0, kNameWidth);
}

using List_Columns = std::array<int, kListTokens.size()>;

List_Columns List_Columns_Of(const std::string& tmpl) {
    return Token_Columns(tmpl, kListTokens);
}

bool List_Line(std::string& line, const List_Columns& cols, int offset);

class List_Writer {
public:
    List_Writer(Report_Context& cx, const std::string& tmpl)
        : cx_(cx), t_(tmpl), cols_(List_Columns_Of(tmpl)) {}
    bool Run();

private:
    void Add(const std::string& row) { OUT_Add(cx_, row, 0); }
    void Heading(const char* key, const char* title);
    bool Formatted(std::string l, int offset);
    bool Airport(const std::string& caption);
    bool Alternate_Line(int k);
    std::string Pbr_Airport() const;
    bool Waypoints(const ui::ListBox& table, int last);

    Report_Context& cx_;
    const std::string& t_;
    const List_Columns cols_;
};

void List_Writer::Heading(const char* key, const char* title) {
    if (FF_Check(cx_, key) == -1) Add(kPageBreakRow);
    Add("");
    Add(title);
    const int len = static_cast<int>(t_.size());
    Add(Template_Header(t_, len));
    Add(std::string(static_cast<std::size_t>(std::max(0, len - 1)), '-'));
    Add("AIRPORTS:");
}

// The row is taken by value because List_Line overwrites it; the tables and captions stay
// unchanged.
bool List_Writer::Formatted(std::string l, int offset) {
    if (!List_Line(l, cols_, offset)) return false;
    Add(l);
    return true;
}

bool List_Writer::Airport(const std::string& caption) {
    // Name_Of looks for the name from column 160 on, so the name in columns 21-48 is copied to the
    // end of the record.
    std::string l = caption + std::string(shared::Trim(shared::Cols(caption, 21, 48)));
    shared::Put_Cols(l, 21, 48, std::string(28, ' '));
    return Formatted(std::move(l), 0);
}

// The PBR airport's record: its label carries the leg's figures over columns 6-48, so the
// record the dialog chose is taken while it is the same airport; else the label without them.
std::string List_Writer::Pbr_Airport() const {
    const std::string& label = cx_.m().Lbl_PBR.Caption();
    const ui::Label* chosen = cx_.nb.inflt().Lbl_PBR_APT;
    // The length test makes sure that the chosen caption reaches past the columns in question; the
    // first four characters identify the airport.
    if (chosen && chosen->Caption().size() > 48 &&
        chosen->Caption().substr(0, 4) == label.substr(0, 4))
        return chosen->Caption();
    std::string record = label;
    // With these columns blank, Airport finds no name to append. A shorter label is passed on as
    // it is.
    if (record.size() >= 48) shared::Put_Cols(record, 6, 48, std::string(43, ' '));
    return record;
}

bool List_Writer::Alternate_Line(int k) {
    std::string l = cx_.m().Lst_AltApt.List(k);
    // Without this, column 5 would be printed as part of the ident and columns 14-19 as the
    // frequency.
    shared::Put_Cols(l, 5, 32, std::string(28, ' ')); // the alternate calculation's results
    return Formatted(std::move(l), 0);
}

bool List_Writer::Waypoints(const ui::ListBox& table, int last) {
    Add("");
    Add("WAYPOINTS:");
    const int o = cx_.s().rte_ofs;
    std::string previous;
    for (int i = 0; i <= last && i < table.ListCount(); ++i) {
        const std::string& r = table.List(i);
        // With rte_ofs 50 these are columns 100-104, the start of the position; a row without one
        // has nothing to list.
        if (shared::Trim(shared::Cols(r, o + 50, o + 54)).empty()) continue;
        if (shared::Trim(shared::Cols(r, 21, 23)).empty()) continue; // not calculated
        const std::string ident = Col_Text(r, 8, 12);
        if (ident == previous) continue;
        // Set for listed rows alone, so a skipped row between two equal idents does not make the
        // second one print again. Each call starts with an empty ident.
        previous = ident;
        if (!Formatted(r, o)) return false;
    }
    return true;
}

bool List_Writer::Run() {
    const MDL_FMAN& s = cx_.s();
    const frm_MANAGER& m = cx_.m();
    const Frm_DBG& dbg = cx_.dbg();
    if (s.pbr_stage >= 2) {
        Heading("WPPB", "WAYPOINTS AND WINDS : PBR");
        // The PBR table is listed to its last row. The other lists stop two rows earlier: 12 rows
        // are read up to index 9, and a table of two rows gives just the "WAYPOINTS:" line.
        return Airport(m.Lbl_DEPAPT.Caption()) && Airport(Pbr_Airport()) &&
               Waypoints(dbg.Lst_PBR, dbg.Lst_PBR.ListCount() - 1);
    }
    Heading("WPTP", "WAYPOINTS AND WINDS : ENROUTE");
    if (!Airport(m.Lbl_DEPAPT.Caption()) || !Airport(m.Lbl_DESAPT.Caption()) ||
        !Waypoints(dbg.Lst_MAIN, dbg.Lst_MAIN.ListCount() - 3))
        return false;
    if ((s.alt_bits & 5) == 5 && dbg.Lst_ALT1.ListCount() > 0) {
        Heading("WPA1", "WAYPOINTS AND WINDS : ALTERNATE 1");
        // The first alternate is flown from the destination, so the destination heads its
        // airports.
        if (!Airport(m.Lbl_DESAPT.Caption()) || !Alternate_Line(0) ||
            !Waypoints(dbg.Lst_ALT1, dbg.Lst_ALT1.ListCount() - 3))
            return false;
    }
    if ((s.alt_bits & 10) == 10 && dbg.Lst_ALT2.ListCount() > 0) {
        Heading("WPA2", "WAYPOINTS AND WINDS : ALTERNATE 2");
        bool ok = true;
        // The option's caption, not its state, tells whether the second is flown via the first.
        if (m.Opt_ALT12.Caption() == "2nd via 1st") {
            std::string l = m.Lst_AltApt.List(0);
            shared::Put_Cols(l, 5, 14, std::string(10, ' '));
            shared::Put_Cols(l, 21, 48, std::string(28, ' '));
            ok = Formatted(std::move(l), 0);
        } else {
            ok = Airport(m.Lbl_DESAPT.Caption());
        }
        if (!ok || !Alternate_Line(1) || !Waypoints(dbg.Lst_ALT2, dbg.Lst_ALT2.ListCount() - 3))
            return false;
    }
    return true;
}

bool List_Line(std::string& line, const List_Columns& cols, int offset) {
    // The position moves with the offset: columns 50-71 in an airport record, 100-121 in a
    // calculation row with rte_ofs 50.
    const std::string p = shared::Kord_Str(shared::Cols(line, 50 + offset, 71 + offset));
    std::string out(kWindRowWidth, ' ');
    for (std::size_t k = 0; k < kListTokens.size(); ++k) {
        const int col = cols[k];
        if (col == 0) continue;
        if (col > kWindRowWidth) return false;
        const Wind_Tok t = static_cast<Wind_Tok>(k);
        const bool wind = t == kWd || t == kKts || t == kTmp || t == kWc;
        // An airport record has no wind, and the fixed wind columns would hit other data there:
        // 69-72 overlap the end of the position in 50-71.
        if (wind && offset == 0) continue;
        std::string v;
        switch (t) {
        case kIcao:
            v = offset != 0 ? Col_Text(line, 8, 12) : Col_Text(line, 1, 5);
            break;
        case kWindFreq:
            v = Col_Text(line, 14, 19);
            break;
        case kLat:
            v = Col_Text(p, 1, 8);
            break;
        case kLon:
            v = Col_Text(p, 10, 18);
            break;
        case kMag:
            v = Col_Text(p, 20, 25);
            break;
        case kWd:
            // The slash fills the fourth column of the field: a direction of 270 gives "270/".
            v = Col_Text(line, 76, 78) + "/";
            break;
        case kKts:
            v = Col_Text(line, 79, 81);
            break;
        case kTmp:
            v = Col_Text(line, 82, 85);
            break;
        case kWc:
            v = Col_Text(line, 69, 72);
            break;
        case kName:
            v = Name_Of(line, offset);
            break;
        }
        // An empty name would ask for a field of width 0, so the token's place stays blank.
        if (t == kName && v.empty()) continue;
        Put_Value(out, col, t == kName ? static_cast<int>(v.size()) : kListTokens[k].width, v);
    }
    // Replaced at the end because the values are cut from the old line; on failure the caller's
    // line is unchanged.
    line = std::move(out);
    return true;
}

} // namespace

bool ICAO_Line(Report_Context&, std::string& line, const std::string& tmpl, int offset) {
    return List_Line(line, List_Columns_Of(tmpl), offset);
}

bool Dir_ICAO(Report_Context& cx, const std::string& tmpl) {
    return List_Writer(cx, tmpl).Run();
}

} // namespace planner
