/*
 * Pins down the column arithmetic of performance headers and value lines, on strings alone and
 * without touching a disk. Two layouts meet here: the old one with 5-character fields and the wide
 * one with 8-character fields, told apart by what stands where the second field begins.
 * Widen_Header and Widen_Value_Line turn old into wide, and Value_Line and Line_Values convert
 * between numbers and wide text. Both of these depend on the column labels, which decide whether a
 * late field holds a plain number or a correction with its mark.
 */
#include <gtest/gtest.h>

#include "shared/aircraft/performance_format.h"

using namespace aircraft;

namespace {

// A header in the 5-character layout, as the dictionary's templates are: 98 characters.
std::string old_header(const std::string& codes35, const std::string& type = "CRS") {
    // Seven codes of 5 characters fit from offset 33 to 67. The multiplier is a "2" at offset 31,
    // so a test can tell a kept value from a default of 1.
    std::string h(97, ' ');
    h.replace(0, 6, "CRUISE");
    h.replace(23, 7, "NCR." + type);
    h[31] = '2';
    h.replace(33, codes35.size(), codes35);
    return h + "<";
}

// A number field is six characters and two blanks. Halves round away from zero, so 2.5 gives 3 and
// -2.5 gives -3, and -0.4 becomes zero without a minus sign. The sign takes one of the six places,
// which is why the range ends at -99999 below but 999999 above; values outside it yield no field.
TEST(PerformanceFormat, NumberFields) {
    struct Case {
        double value;
        const char* field;
    } const cases[] = {
        {0, "000000  "},    {350, "000350  "},  {-12, "-00012  "},    {2.5, "000003  "},
        {-2.5, "-00003  "}, {-0.4, "000000  "}, {999999, "999999  "}, {-99999, "-99999  "},
    };
    for (const Case& c : cases) EXPECT_EQ(Number_Field(c.value), std::string(c.field)) << c.value;
    EXPECT_FALSE(Number_Field(1000000));
    EXPECT_FALSE(Number_Field(-100000));
    // Written and read back.
    EXPECT_EQ(Line_Values("-00012  ", {"CRU     "}), std::vector<double>{-12});
}

// A correction is three digits and a mark, from 0 to 999. Only % and K are written as marks here;
// S is left out like a blank.
TEST(PerformanceFormat, CorrectionFields) {
    EXPECT_EQ(Correction_Field(2, '%'), std::string("002%    "));
    EXPECT_EQ(Correction_Field(15, 'K'), std::string("015K    "));
    EXPECT_EQ(Correction_Field(7, 'S'), std::string("007     "));
    EXPECT_EQ(Correction_Field(999, ' '), std::string("999     "));
    EXPECT_FALSE(Correction_Field(-1, '%'));
    EXPECT_FALSE(Correction_Field(1000, '%'));
    // Fields count from 0. The fifth is a number whatever its code, while from the sixth on the
    // code decides: FUEL is a number, KTA% a correction.
    EXPECT_TRUE(Is_Number_Field(4, "KTA%    "));
    EXPECT_FALSE(Is_Number_Field(5, "KTA%    "));
    EXPECT_TRUE(Is_Number_Field(6, "FUEL    "));
}

TEST(PerformanceFormat, WidenHeader) {
    std::string h = old_header("CRU  GRW  MCH  TAS  FUEL KTA% KFFK");
    ASSERT_TRUE(Is_Old_Header(h));
    std::string w = Widen_Header(h);
    EXPECT_FALSE(Is_Old_Header(w));
    // Seven codes grow by 3 characters each, so 98 becomes 119 and the closing "<" moves from
    // offset 97 to 118.
    EXPECT_EQ(w.size(), 119u);
    EXPECT_EQ(w.substr(0, 33), h.substr(0, 33));
    const char* codes[] = {"CRU     ", "GRW     ", "MCH     ", "TAS     ",
                           "FUEL    ", "KTA%    ", "KFFK    "};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Header_Code(w, i), codes[i]) << i;
    EXPECT_EQ(w[118], '<');
    EXPECT_EQ(Header_Multiplier_Text(w), "2");
    EXPECT_EQ(Header_File_Name(w), "NCR.CRS");
    EXPECT_NE(w.back(), '!');
    // A remark appended to a new list's header lands at column 120 and keeps its "!".
    std::string with_remark = Widen_Header(h + "LONG REMARK OF THIRTY CHARS 30!");
    EXPECT_EQ(with_remark.substr(119), "LONG REMARK OF THIRTY CHARS 30!");
    // A header with fewer codes: the unused ones stay blank.
    std::string two = Widen_Header(old_header("GRW  OPT"));
    EXPECT_EQ(Header_Code(two, 1), "OPT     ");
    EXPECT_EQ(Header_Code(two, 2), "        ");
    EXPECT_EQ(two[118], '<');
}

TEST(PerformanceFormat, OldLayoutTests) {
    // Offset 38 is where the second code starts in the old layout (33 + 5). In the wide one it
    // starts at 41 (33 + 8), so 38 is blank there. A header too short to reach that place does not
    // count as old.
    EXPECT_TRUE(Is_Old_Header(std::string(38, ' ') + "GRW"));
    EXPECT_FALSE(Is_Old_Header(std::string(38, ' ') + "   G"));
    EXPECT_FALSE(Is_Old_Header(std::string(30, ' ')));
    // In a wide line offsets 6 and 7 are the gap after the first field; in "0035006500" they hold
    // digits of the second. "000350" ends before the gap and is not taken for old.
    EXPECT_TRUE(Is_Old_Value_Line("0035006500"));
    EXPECT_FALSE(Is_Old_Value_Line("000350  065000  "));
    EXPECT_FALSE(Is_Old_Value_Line("000350"));
    EXPECT_FALSE(Is_Old_Value_Line(""));
}

// Seven 8-character fields.
std::string wide_line(std::vector<std::string> fields) {
    std::string line;
    fields.resize(7);
    for (std::string& f : fields) {
        f.resize(8, ' ');
        line += f;
    }
    return line;
}

TEST(PerformanceFormat, WidenValueLine) {
    //                 0    1    2    3    4    5    6
    std::string old = "-001206500  780  450 2400002% 003K ";
    // The five number fields are read and written anew with zeros in front, so "  780" becomes
    // 000780. The two corrections are copied as text, since their % and K would be lost in a
    // number.
    std::string w = Widen_Value_Line(old, false);
    EXPECT_EQ(w, wide_line({"-00012", "006500", "000780", "000450", "002400", "002%", "003K"}));
    EXPECT_EQ(w.size(), 56u);
    // In a climb file the sixth field is a number field (the climb fuel); elsewhere it is kept.
    const std::string climb = "0035006500000000014000220 1600";
    EXPECT_EQ(Widen_Value_Line(climb, true),
              wide_line({"000350", "006500", "000000", "000140", "000220", "001600"}));
    EXPECT_EQ(Widen_Value_Line(climb, false),
              wide_line({"000350", "006500", "000000", "000140", "000220", " 1600"}));
    // Blank old fields stay blank.
    EXPECT_EQ(Widen_Value_Line("00350     00780", false), wide_line({"000350", "", "000780"}));
}

TEST(PerformanceFormat, LeadingNumber) {
    EXPECT_EQ(Leading_Number(""), 0);
    EXPECT_EQ(Leading_Number("        "), 0);
    EXPECT_EQ(Leading_Number("000000  000000  "), 0);
    // Blanks are skipped everywhere: a zero first field followed by digits is a row.
    EXPECT_NE(Leading_Number("000000  000100  "), 0);
    // The digits of all fields run together across the blanks: 000350 and 065000 give 350065000.
    // The result therefore tells an empty row from a filled one and is not the value of the first
    // field.
    EXPECT_EQ(Leading_Number("000350  065000"), 350065000);
}

TEST(PerformanceFormat, ColumnLabels) {
    struct Case {
        const char* code;
        const char* label;
    } const cases[] = {
        {"TOW", "TOW-KG  "},
        {"TOF", "TOW-KG  "},
        {"GRW", "GRW-KG  "},
        {"FUEL", "FUEL-LB "},
        {"TAS", "TAS-KTS "},
        {"TME", "TME-MIN "},
        {"TMP", "TMP-\xB0"
                "C  "},
        {"TOC", "TOC-FL  "},
        {"TOD", "TOD-FL  "},
        {"CRU", "CRU-FL  "},
        {"DCT", "DCT-FL  "},
        {"MAX", "MAX-FL  "},
        {"OPT", "OPT-FL  "},
        {"MCH", "MCH*1000"},
        {"KTA%", "KTA%    "},
        {"DIST", "DIST    "},
    };
    // FUEL takes the first unit, here LB, and the weights take the second, KG. Each label fills 8
    // characters, the width of a field. The degree label is written as two literals because the C
    // would otherwise be read as part of the hex escape.
    for (const Case& c : cases) EXPECT_EQ(Column_Label(c.code, "LB", "KG"), c.label) << c.code;
}

TEST(PerformanceFormat, ValueLinesFromLabels) {
    const std::vector<std::string> labels = {"CRU-FL  ", "GRW-TO  ", "MCH*1000", "TAS-KTS ",
                                             "FUEL-KG ", "KTA%    ", "KFFK    "};
    std::optional<std::string> line = Value_Line(labels, {350, 65.4, 780, 450, 2400, 2, 15});
    // The mark is the fourth character of the label: % from KTA% and K from KFFK. Numbers are
    // rounded on writing, so 65.4 is stored as 000065 and reads back as 65.
    EXPECT_EQ(line, std::string("000350  000065  000780  000450  002400  002%    015K    "));
    EXPECT_EQ(Line_Values(*line, labels), (std::vector<double>{350, 65, 780, 450, 2400, 2, 15}));
    // One value that does not fit, here a correction of 1000, refuses the whole line, so no partly
    // filled row is returned.
    EXPECT_FALSE(Value_Line(labels, {350, 65, 780, 450, 2400, 1000, 0}));
    // A FUEL code in a correction place stays a number field; three used columns, 24 characters.
    const std::vector<std::string> l3 = {"GRW-KG  ", "OPT-FL  ", "FUEL-LB "};
    EXPECT_EQ(Value_Line(l3, {60000, 370, -5}), std::string("060000  000370  -00005  "));
    std::vector<std::string> fuel_late = {"A", "B", "C", "D", "E", "FUEL-KG ", "X       "};
    // Offset 40 is the sixth field, after five of 8 characters. Its FUEL label allows six digits,
    // and the seventh has no mark because the fourth character of its label is blank.
    EXPECT_EQ(Value_Line(fuel_late, {1, 2, 3, 4, 5, 123456, 7})->substr(40), "123456  007     ");
}

TEST(PerformanceFormat, NewListHeader) {
    std::string t = old_header("CRU  GRW  MCH  TAS  FUEL KTAS KFF ");
    std::string h = New_List_Header(t, "hsc", "high speed", true, true, "my remark");
    EXPECT_EQ(h.substr(0, 22), "HIGH SPEED            ");
    EXPECT_EQ(Header_File_Name(h), "HSC.CRS");
    // Offsets 61 and 66 are the fourth characters of the sixth and seventh codes (58 + 3 and 63 +
    // 3). A true flag puts a % there, turning KTAS into KTA%; with false the template's S stays.
    EXPECT_EQ(h[61], '%');
    EXPECT_EQ(h[66], '%');
    // The remark follows the 98 template characters in capitals and gets a closing "!"; an empty
    // remark adds neither.
    EXPECT_EQ(h.substr(98), "MY REMARK!");
    std::string plain = New_List_Header(t, "LR", "X", false, false, "");
    EXPECT_EQ(Header_File_Name(plain), "LRR.CRS"); // a short code leaves the rest of NCR
    EXPECT_EQ(plain.size(), 98u);
    EXPECT_EQ(plain[61], 'S');
}

TEST(PerformanceFormat, SortIgnoresCaseAndKeepsEqualOrder) {
    std::vector<std::string> v = {
        "000370  060000", "000350  070000", "000350  060000", "-00010  000000", "abc", "ABC"};
    // Lines are compared as text, which orders the numbers because they are zero-filled, and "-"
    // sorts before the digits. "abc" and "ABC" count as equal and keep their input order; a
    // case-sensitive sort would put "ABC" first.
    Sort_Value_Lines(v);
    const std::vector<std::string> sorted = {
        "-00010  000000", "000350  060000", "000350  070000", "000370  060000", "abc", "ABC"};
    EXPECT_EQ(v, sorted);
}

} // namespace
