// Calculation rows and a flight on the demo installation for the ATC message and the simulator
// plan: a point is written into the columns those outputs read.
#pragma once

#include <string>
#include <vector>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/mdl_fman.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"

namespace output_test {

struct Point {
    const char* airway;
    const char* ident;
    const char* level; // "F350", "S350", "" for none
    const char* tas;   // "0450", "" for none
    const char* elapsed = "00.00";
    const char* fir = "";
    char kind = ' ';       // route record kind letter: "D", "E", "F", "R"
    char unit = ' ';       // speed-unit code: "3" km/h, "2" Mach
    const char* mach = ""; // Mach digits
};

inline std::string Calc_Row(const Point& p) {
    std::string r(215, ' ');
    auto put = [&r](int a, int b, std::string_view t) { shared::Put_Cols(r, a, b, t); };
    put(1, 6, p.airway);
    put(8, 12, p.ident);
    put(20, 23, p.level);
    put(57, 61, p.elapsed);
    put(86, 89, p.tas);
    put(91, 93, p.mach);
    r[144] = p.kind;
    put(165, 168, p.fir);
    r[199] = p.unit;
    return r;
}

// A TOC or TOD row holding the index of its leg's row; none for a negative index.
inline std::string Top_Row(const char* name, int index) {
    std::string r(204, ' ');
    if (index < 0) return r;
    shared::Put_Cols(r, 1, 6, name);
    shared::Put_Cols(r, 120, 124, shared::Format(index, "00000"));
    return r;
}

// Fills Lst_MAIN and Lst_Calc with the rows and the two top rows.
inline void Fill_Route(planner::Frm_DBG& dbg, const std::vector<std::string>& rows, int toc,
                       int tod) {
    for (ui::ListBox* t : {&dbg.Lst_MAIN, &dbg.Lst_Calc}) {
        t->Clear();
        for (const auto& r : rows) t->AddItem(r);
        t->AddItem(Top_Row("* TOC ", toc));
        t->AddItem(Top_Row("* TOD ", tod));
    }
}

inline std::vector<std::string> Calc_Rows(const std::vector<Point>& pts) {
    std::vector<std::string> r;
    for (const auto& p : pts) r.push_back(Calc_Row(p));
    return r;
}

// An airport record: ICAO, name, position block and elevation.
inline std::string Airport(const char* icao, const char* name, const char* block,
                           const char* elevation) {
    std::string r(130, ' ');
    shared::Put_Cols(r, 1, 4, icao);
    shared::Put_Cols(r, 21, 48, name);
    shared::Put_Cols(r, 50, 71, block);
    shared::Put_Cols(r, 124, 128, elevation);
    return r;
}

// A fleet record with the items of the message at their columns.
struct Fleet {
    const char* reg = "TV-DEMA";
    const char* equipment = "SDE2E3FGHIRW";
    const char* selcal = "BJCK";
    const char* radio = "VE";
    const char* survival = "M";
    const char* jackets = "L";
    const char* dinghies = "";
    const char* colour = "WHITE BLUE";
};

inline std::string Fleet_Record(const Fleet& f) {
    std::string r(120, ' ');
    auto put = [&r](int a, int b, std::string_view t) { shared::Put_Cols(r, a, b, t); };
    put(1, 12, f.reg);
    put(40, 51, f.equipment);
    put(53, 59, f.selcal);
    put(90, 92, f.radio);
    put(95, 98, f.survival);
    put(100, 103, f.jackets);
    put(105, 109, f.dinghies);
    put(110, 119, f.colour);
    return r;
}

// The flight fields of the main window: TVA, flight number, flight type, the airports, the
// departure time and the two alternates.
inline void Flight_Fields(planner::frm_MANAGER& m, const char* number, const char* type,
                          const std::string& dep, const std::string& des, const char* time,
                          const std::string& alt1, const std::string& alt2) {
    for (int i = 0; i < m.Cbo_AIRLN.ListCount(); ++i)
        if (m.Cbo_AIRLN.List(i).rfind("TVA", 0) == 0) m.Cbo_AIRLN.ListIndex(i);
    m.Txt_FltNr.Text(number);
    m.Txt_Scheduled.Text(type);
    m.Lbl_DEPAPT.Caption(dep);
    m.Lbl_DESAPT.Caption(des);
    m.Txt_DEPTime.Text(time);
    m.Lst_AltApt.Clear();
    m.Lst_AltApt.AddItem(alt1);
    m.Lst_AltApt.AddItem(alt2);
    for (int i = 0; i < 3; ++i) m.Lst_AltApt.AddItem("*None");
}

} // namespace output_test
