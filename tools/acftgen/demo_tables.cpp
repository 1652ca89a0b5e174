/*
 * Builds the text of a demo aircraft as fixed-column lines: the dictionary of record items, the
 * main, fleet and diversion records, and the performance tables computed from the flight model.
 * Columns count from 1, and put fills the records at the same columns that Dictionary_Lines
 * declares, so the two have to change together. Tables takes a parsed RecordDictionary, looks up a
 * header template there for each table type and adds value lines whose fields follow the order of
 * the codes in that template. Nothing is kept between calls, and no file is written here.
 */
#include "tools/acftgen/demo_tables.h"

#include <cmath>
#include <stdexcept>

#include "shared/aircraft/performance_format.h"
#include "shared/numbers/format.h"
#include "shared/text/columns.h"
#include "tools/acftgen/flight_model.h"

namespace acftgen {

namespace {

// Weights of the tables, kilograms.
std::vector<double> table_weights() {
    // Ten weights, 44 t to 80 t in steps of 4 t; the top one lies above the 78000 kg maximum
    // take-off weight of Main_Record.
    std::vector<double> w;
    for (int t = 44; t <= 80; t += 4) w.push_back(t * 1000.0);
    return w;
}

// Calibrated speed in knots, then Mach; Fly takes whichever gives the lower Mach. For 300 kt and
// Mach 0.78 the two meet near 29300 ft, so the FL290 rows are flown at 300 kt and the FL300 rows
// at Mach 0.78.
const Schedule kNormalCruise{300, 0.78};
const Schedule kLongRange{280, 0.76};
const Schedule kEngineOut{270, 0.60};

std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// Writes the whole field: the value blank-padded to the field's width.
std::string put(std::string line, int first, int last, const std::string& value) {
    // Both column numbers are 1-based and inclusive. A line that ends before the field is grown
    // first, so the field lies wholly inside it.
    if (line.size() < static_cast<std::size_t>(last)) line.resize(last, ' ');
    std::string field = value;
    // The resize pads and also cuts: a value longer than the field loses its tail without an
    // error. The padding matters when a field is overwritten, since it wipes what a longer earlier
    // value left behind.
    field.resize(static_cast<std::size_t>(last - first + 1), ' ');
    shared::Put_Cols(line, first, last, field);
    return line;
}

// The label with its "=" fills columns 1 to 40 and would be cut there if longer. Start column,
// length, record kind and type letter follow from column 41: start 84, length 6, 'M', 'V' gives
// "08406MV".
std::string item(const std::string& label, int start, int length, char kind, char type) {
    std::string line = label + "=";
    line.resize(40, ' ');
    line += shared::Format(start, "000") + shared::Format(length, "00") + kind + type;
    return line;
}

// The codes name the fields of a value line in order, so a change here needs the same change in
// the function that writes that table's rows.
std::string templ(const std::string& description, const std::string& type,
                  const std::vector<std::string>& codes) {
    // The "<" stands in column 98, well clear of the codes: these take five columns each from 34
    // on, and the seven of the cruise template end at column 68.
    std::string t = blanks(97) + "<";
    t = put(t, 1, 22, description);
    t = put(t, 24, 30, "NCR." + type);
    t = put(t, 32, 32, "1");
    for (std::size_t i = 0; i < codes.size(); ++i) {
        int first = 34 + 5 * static_cast<int>(i);
        t = put(t, first, first + 4, codes[i]);
    }
    return t;
}

// Value lines are joined from these fields with no separator, so a value that cannot be written in
// the field's width stops the run instead of shifting the fields after it.
std::string number(double v) {
    std::optional<std::string> f = aircraft::Number_Field(v);
    if (!f) throw std::runtime_error("value does not fit a number field");
    return *f;
}

// Like number, but for the fields that carry a marker character with the value; it throws in the
// same way when the value does not fit.
std::string correction(double v, char marker) {
    std::optional<std::string> f = aircraft::Correction_Field(v, marker);
    if (!f) throw std::runtime_error("value does not fit a correction field");
    return *f;
}

// A header for the demo from the dictionary's template of its type, in the 8-character layout.
std::string header(const aircraft::RecordDictionary& dict, const std::string& type,
                   const std::string& set, const std::string& description, bool per_mille,
                   const std::string& remark) {
    // The dictionary must hold a template for the type asked for, or the whole table run ends with
    // an exception naming that type.
    std::optional<std::string> t = dict.template_for(type);
    if (!t) throw std::runtime_error("no template for " + type);
    return aircraft::Widen_Header(
        aircraft::New_List_Header(*t, set, description, per_mille, per_mille, remark));
}

// Levels are in hundreds of feet, so 50 is 5000 ft; the users multiply by 100 before calling the
// model.
const int kClimbLevels[] = {50, 100, 150, 200, 250, 290, 310, 330, 350, 370, 390};
const int kCruiseLevels[] = {50,  100, 150, 200, 250, 270, 290, 300, 310,
                             320, 330, 340, 350, 360, 370, 380, 390};
const int kDescentLevels[] = {50, 100, 150, 200, 250, 290, 310, 330, 350, 370, 390};
// The 15 is 1500 ft, the height at which Summary also quotes the holding figures.
const int kHoldingLevels[] = {15, 50, 100, 150, 200, 250};
// Stops_Record names levels 150 and 170 of the table made from this list, so both have to stay in
// it.
const int kEngineOutLevels[] = {100, 130, 150, 170, 200};

// Gives 330 lines: ten weights, three temperature deviations and eleven levels. The weight is the
// one at the start of the climb, and the fields follow the template's TOC, GRW, TMP, DIST, TME,
// FUEL.
TableFile climb(const aircraft::RecordDictionary& dict) {
    TableFile f{"NCR.CLI", header(dict, "CLI", "NCR", "CLIMB 250/290/M76", false, ""), {}};
    for (double w : table_weights())
        for (int dev : {0, 10, 20}) {
            // One integration serves every level: the path up to a level is the same.
            for (int level : kClimbLevels) {
                Segment s = Climb(w, dev, level * 100.0);
                f.values.push_back(number(level) + number(w) + number(dev) + number(s.distance) +
                                   number(s.time) + number(s.fuel));
            }
        }
    return f;
}

// Serves the two-engine and the engine-out tables; only the fuel flow differs between them. Each
// level gets ten weights, so 17 levels make 170 lines and the five engine-out levels make 50. The
// count has to match the array, because the pointer carries no length.
TableFile cruise(const aircraft::RecordDictionary& dict, const std::string& name,
                 const std::string& set, const std::string& description, const std::string& remark,
                 const Schedule& s, const int* levels, std::size_t count, bool engine_out) {
    TableFile f{name, header(dict, "CRS", set, description, true, remark), {}};
    for (std::size_t i = 0; i < count; ++i)
        for (double w : table_weights()) {
            double feet = levels[i] * 100.0;
            // The tables hold standard-day values only (deviation 0); warmer or colder air is left
            // to the two correction fields at the end of the line. Mach is written in thousandths,
            // 0.78 as 780.
            Speed v = Fly(s, feet, 0);
            double flow =
                engine_out ? Engine_Out_Fuel_Flow(w, feet, s) : Cruise_Fuel_Flow(w, feet, 0, s);
            // At a held Mach the true air speed and the fuel flow both follow the square root
            // of the temperature: about 2 per mille a degree.
            f.values.push_back(number(levels[i]) + number(w) + number(v.mach * 1000) +
                               number(v.tas) + number(flow) + correction(2, '%') +
                               correction(2, '%'));
        }
    return f;
}

TableFile descent(const aircraft::RecordDictionary& dict) {
    TableFile f{"NCR.DEC", header(dict, "DEC", "NCR", "DESCENT M76/290/250", false, ""), {}};
    // One weight stands for all descents, so the table has a single line per level and the weight
    // column is the same throughout.
    const double w = 60000;
    for (int level : kDescentLevels) {
        Segment s = Descent(w, level * 100.0);
        f.values.push_back(number(level) + number(w) + number(s.distance) + number(s.time) +
                           number(s.fuel));
    }
    return f;
}

// Writes 19 lines, 44 t to 80 t in steps of 2 t, for the standard day only. The weights must run
// upwards, because each optimum is capped by that of the lighter weight before it.
TableFile levels(const aircraft::RecordDictionary& dict, const std::string& name,
                 const std::string& set, const std::string& description, const Schedule& s) {
    TableFile f{name, header(dict, "FLS", set, description, false, ""), {}};
    // Above every level the model can return, so the first weight is not capped.
    int previous = 1000;
    for (int t = 44; t <= 80; t += 2) {
        double w = t * 1000.0;
        int top = Max_Level(w, s);
        // Heavier never flies higher.
        int opt = std::min(Optimum_Level(w, s), previous);
        // The cap only lowers the optimum, so it stays at or below the maximum level on the same
        // line.
        previous = opt;
        f.values.push_back(number(w) + number(0) + number(top) + number(opt));
    }
    return f;
}

TableFile holding(const aircraft::RecordDictionary& dict) {
    TableFile f{"NCR.HLD", header(dict, "HLD", "NCR", "HOLDING GREEN DOT", false, ""), {}};
    for (int level : kHoldingLevels)
        for (double w : table_weights()) {
            double feet = level * 100.0;
            // The holding speed is a calibrated one that depends on weight and height; the table
            // wants the true air speed that belongs to it.
            Speed v = Fly_Cas(Holding_Cas(w, feet), feet, 0);
            f.values.push_back(number(level) + number(w) + number(v.tas) +
                               number(Holding_Fuel_Flow(w, feet)));
        }
    return f;
}

const std::string kRemark = "DEMO DATA - NOT FOR FLIGHT";

} // namespace

// The item lines before "[LIST]" describe the three kinds of record by start column and length,
// and the lines after it are the header templates. The start and length of an item must agree with
// the put calls in Main_Record, Fleet_Records and Stops_Record: FUEL BIAS at 36 with length 4 is
// the put at 36 to 39.
std::vector<std::string> Dictionary_Lines() {
    std::vector<std::string> d = {
        "TRAVENOR AIRCRAFT RECORD DICTIONARY",
        "ITEM LABEL, THEN AT 41 START COLUMN, LENGTH, RECORD KIND AND TYPE LETTER",
        "KINDS: M MAIN, F FLEET, E STOPS/EROPS.  TYPES: V NUMBER, W TWO DECIMALS, F FILE, T TEXT",
        "",
        "MAIN RECORD",
        item("FUEL UNIT [KG TO LB GA GH LT]", 36, 2, 'M', 'T'),
        item("W&B UNIT [KG TO LB]", 38, 2, 'M', 'T'),
        item("PERFORMANCE WEIGHT UNIT [KG TO LB]", 40, 2, 'M', 'T'),
        item("ENGINE COUNT", 42, 1, 'M', 'V'),
        item("WAKE TURBULENCE CATEGORY", 43, 1, 'M', 'T'),
        item("CLIMB FUEL FACTOR [0/00]", 48, 4, 'M', 'V'),
        item("CRUISE/HOLD FUEL FACTOR [0/00]", 52, 4, 'M', 'V'),
        item("DESCENT FUEL FACTOR [0/00]", 56, 4, 'M', 'V'),
        item("DRY OPERATING WEIGHT", 60, 6, 'M', 'V'),
        item("MAX ZERO FUEL WEIGHT", 66, 6, 'M', 'V'),
        item("MAX TAKE-OFF WEIGHT", 72, 6, 'M', 'V'),
        item("MAX LANDING WEIGHT", 78, 6, 'M', 'V'),
        item("MAX FUEL LOAD", 84, 6, 'M', 'V'),
        item("BLOCK SPEED [KTS]", 95, 3, 'M', 'V'),
        item("ALTERNATE CRUISE SPEED [KTS]", 100, 3, 'M', 'V'),
        item("TAXI FUEL", 105, 5, 'M', 'V'),
        item("CONTINGENCY [% OF TRIP]", 113, 2, 'M', 'V'),
        item("MIN CONTINGENCY FUEL", 115, 5, 'M', 'V'),
        item("MAX CONTINGENCY FUEL", 120, 5, 'M', 'V'),
        item("FINAL RESERVE FUEL", 125, 5, 'M', 'V'),
        item("FINAL RESERVE TIME [MIN]", 130, 2, 'M', 'V'),
        item("MAX CRUISE LEVEL [FL]", 132, 3, 'M', 'V'),
        item("MAX PASSENGERS", 137, 3, 'M', 'V'),
        "",
        "FLEET RECORD",
        item("FUEL BIAS [0/00]", 36, 4, 'F', 'V'),
        item("EQUIPMENT", 40, 12, 'F', 'T'),
        item("SELCAL", 53, 7, 'F', 'T'),
        item("DRY OPERATING WEIGHT CORRECTION", 60, 6, 'F', 'V'),
        item("MAX ZERO FUEL WEIGHT CORRECTION", 66, 6, 'F', 'V'),
        item("MAX TAKE-OFF WEIGHT CORRECTION", 72, 6, 'F', 'V'),
        item("MAX LANDING WEIGHT CORRECTION", 78, 6, 'F', 'V'),
        item("MAX FUEL LOAD CORRECTION", 84, 6, 'F', 'V'),
        item("EMERGENCY RADIO R/", 90, 3, 'F', 'T'),
        item("SURVIVAL EQUIPMENT S/", 95, 4, 'F', 'T'),
        item("LIFE JACKETS J/", 100, 4, 'F', 'T'),
        item("DINGHIES D/", 105, 5, 'F', 'T'),
        item("COLOUR AND MARKINGS A/", 110, 10, 'F', 'T'),
        "",
        "STOPS/EROPS RECORD",
        item("APPROVED [Y/N]", 35, 1, 'E', 'T'),
        item("STOPS RANGE [NM]", 40, 4, 'E', 'V'),
        item("STOPS TABLE [.CRS]", 45, 7, 'E', 'F'),
        item("STOPS TABLE LEVEL [FL]", 53, 3, 'E', 'V'),
        item("STOPS TABLE LABEL", 57, 3, 'E', 'T'),
        item("EROPS RANGE [NM]", 70, 4, 'E', 'V'),
        item("EROPS TABLE [.CRS]", 75, 7, 'E', 'F'),
        item("EROPS TABLE LEVEL [FL]", 83, 3, 'E', 'V'),
        item("EROPS TABLE LABEL", 87, 3, 'E', 'T'),
        "",
        "[LIST]",
        "PERFORMANCE HEADER TEMPLATES, ONE PER TYPE",
        templ("CLIMB", "CLI", {"TOC", "GRW", "TMP", "DIST", "TME", "FUEL"}),
        templ("CRUISE", "CRS", {"CRU", "GRW", "MCH", "TAS", "FUEL", "KTAS", "KFF"}),
        templ("DESCENT", "DEC", {"TOD", "GRW", "DIST", "TME", "FUEL"}),
        templ("FL SELECTION", "FLS", {"GRW", "TMP", "MAX", "OPT"}),
        templ("HOLDING", "HLD", {"CRU", "GRW", "TAS", "FUEL"}),
    };
    return d;
}

// Numbers are written with leading zeros to the full width of their field. The "<" stands in
// column 141, past the last item, which ends at 139.
std::string Main_Record() {
    std::string r = blanks(140) + "<";
    r = put(r, 1, 20, "GENERIC TWINJET DEMO");
    r = put(r, 22, 33, kDemoId);
    r = put(r, 35, 35, "M");
    // Three items in one put: the fuel, mass-and-balance and performance weight units, two columns
    // each from 36, 38 and 40.
    r = put(r, 36, 41, "KGKGKG");
    r = put(r, 42, 43, "2M");
    // Climb, cruise/hold and descent fuel factors of four columns each; 1000 per mille leaves the
    // table values unchanged.
    r = put(r, 48, 59, "100010001000");
    r = put(r, 60, 65, "042000");
    r = put(r, 66, 71, "062500");
    r = put(r, 72, 77, "078000");
    r = put(r, 78, 83, "066000");
    r = put(r, 84, 89, "026000");
    r = put(r, 95, 97, "430");
    r = put(r, 100, 102, "360");
    r = put(r, 105, 109, "00200");
    r = put(r, 113, 114, "05");
    r = put(r, 115, 119, "00300");
    r = put(r, 120, 124, "01500");
    r = put(r, 125, 129, "01100");
    r = put(r, 130, 131, "30");
    // The same limit as kCeiling in the flight model, which bounds the level tables; change both
    // together.
    r = put(r, 132, 134, "390");
    r = put(r, 137, 139, "180");
    return r;
}

// Two airframes of the same type. Their weight items are corrections to the main record and not
// weights of their own.
std::vector<std::string> Fleet_Records() {
    std::string a = blanks(120) + "<";
    a = put(a, 1, 20, "TV-DEMA");
    a = put(a, 22, 33, kDemoId);
    a = put(a, 36, 39, "1000");
    a = put(a, 40, 51, "SDE2E3FGHIRW");
    a = put(a, 53, 59, "BJCK");
    // Five signed corrections of six columns each: 150 kg on the dry operating weight, so 42150
    // kg, and zero for the other four.
    a = put(a, 60, 89, "000150000000000000000000000000");
    a = put(a, 90, 92, "VE");
    a = put(a, 95, 98, "M");
    a = put(a, 100, 103, "L");
    a = put(a, 110, 119, "WHITE BLUE");
    // The second airframe starts as a copy, so whatever is not overwritten below, such as the
    // colours and the survival equipment, is shared with the first.
    std::string b = a;
    b = put(b, 1, 20, "TV-DEMB");
    b = put(b, 36, 39, "1015"); // an older airframe burns 1.5 % more
    // Eight characters over the twelve of the first airframe; the padding in put clears the "HIRW"
    // that would otherwise remain at the end.
    b = put(b, 40, 51, "SDFGIRWY");
    b = put(b, 53, 59, "BJDL");
    b = put(b, 60, 65, "-00080");
    b = put(b, 72, 77, "-01000"); // certified for 77 t only
    return {a, b};
}

// The file name, levels and label here point into the engine-out table that Tables makes: OEI.CRS,
// set OEI, with lines for FL150 and FL170. Renaming that file or set means changing both halves of
// this record.
std::string Stops_Record() {
    std::string r = blanks(90) + "<";
    r = put(r, 1, 11, "STOPS/EROPS");
    r = put(r, 22, 33, kDemoId);
    r = put(r, 35, 35, "Y");
    r = put(r, 40, 43, "0350");
    r = put(r, 45, 51, "OEI.CRS");
    r = put(r, 53, 55, "150");
    r = put(r, 57, 59, "OEI");
    r = put(r, 70, 73, "0700");
    r = put(r, 75, 81, "OEI.CRS");
    r = put(r, 83, 85, "170");
    r = put(r, 87, 89, "OEI");
    return r;
}

// The dictionary must supply templates for CLI, CRS, DEC, FLS and HLD, or header throws and no
// table is returned. Eight files come back; the normal and long-range schedules each get a cruise
// and a level table, while climb, descent and holding exist once.
std::vector<TableFile> Tables(const aircraft::RecordDictionary& dict) {
    std::vector<TableFile> t;
    t.push_back(climb(dict));
    t.push_back(cruise(dict, "NCR.CRS", "NCR", "NORMAL CRUISE M78", kRemark, kNormalCruise,
                       kCruiseLevels, std::size(kCruiseLevels), false));
    t.push_back(descent(dict));
    t.push_back(levels(dict, "NCR.FLS", "NCR", "FL SELECTION M78", kNormalCruise));
    t.push_back(holding(dict));
    t.push_back(cruise(dict, "LRC.CRS", "LRC", "LONG RANGE CRUISE M76", kRemark, kLongRange,
                       kCruiseLevels, std::size(kCruiseLevels), false));
    t.push_back(levels(dict, "LRC.FLS", "LRC", "FL SELECTION M76", kLongRange));
    t.push_back(cruise(dict, "OEI.CRS", "OEI", "ONE ENGINE OUT 270 KT", "STOPS/EROPS DIVERSION",
                       kEngineOut, kEngineOutLevels, std::size(kEngineOutLevels), true));
    return t;
}

std::vector<std::string> Summary() {
    std::vector<std::string> s;
    // Rounds to whole units for reading; the Mach number has its own format with three decimals.
    auto fmt = [](double v) { return shared::Format(v, "0"); };
    for (double w : {62000.0, 70000.0, 78000.0}) {
        Segment c = Climb(w, 0, 35000);
        s.push_back("climb to FL350 from " + fmt(w) + " kg: " + fmt(c.time) + " min, " +
                    fmt(c.distance) + " NM, " + fmt(c.fuel) + " kg");
    }
    for (int level : {330, 350, 370}) {
        double feet = level * 100.0;
        Speed v = Fly(kNormalCruise, feet, 0);
        s.push_back("cruise M" + shared::Format(v.mach, "0.000") + " FL" + std::to_string(level) +
                    " at 65000 kg: TAS " + fmt(v.tas) + " kt, " +
                    fmt(Cruise_Fuel_Flow(65000, feet, 0, kNormalCruise)) + " kg/h");
    }
    Segment d = Descent(60000, 35000);
    s.push_back("descent from FL350: " + fmt(d.time) + " min, " + fmt(d.distance) + " NM, " +
                fmt(d.fuel) + " kg");
    for (double w : {50000.0, 60000.0, 70000.0, 78000.0})
        s.push_back("levels at " + fmt(w) + " kg: optimum FL" +
                    std::to_string(Optimum_Level(w, kNormalCruise)) + ", maximum FL" +
                    std::to_string(Max_Level(w, kNormalCruise)));
    // At this weight the computed speed is about 198 kt, so the figure shown is the 210 kt floor
    // of Holding_Cas.
    s.push_back("holding at 1500 ft, 60000 kg: " + fmt(Holding_Fuel_Flow(60000, 1500)) +
                " kg/h at " + fmt(Holding_Cas(60000, 1500)) + " kt CAS");
    return s;
}

} // namespace acftgen
