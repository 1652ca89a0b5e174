// Arbitrary bytes in an aircraft or performance file never crash a reader: an aircraft file is
// either read whole or refused with a message, never both and never neither.
#include <gtest/gtest.h>

#include <random>

#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"
#include "temp_install.h"

using namespace aircraft;

namespace {

std::string noise(std::mt19937& rng, std::size_t max_len) {
    std::uniform_int_distribution<std::size_t> len(0, max_len);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string s(len(rng), ' ');
    for (char& c : s) {
        int b = byte(rng);
        // Bias towards the characters that matter to the readers.
        if (b < 40) b = "\r\nM<AUTHOR STOPS/EROPS 0123456789-"[b % 34];
        c = static_cast<char>(b);
    }
    return s;
}

TEST(DamagedInput, ReadersNeverCrash) {
    std::mt19937 rng(20261215);
    for (int i = 0; i < 400; ++i) {
        std::string data = noise(rng, i < 200 ? 300 : 3000);
        std::optional<DecodedLines> d = Decode_Lines(data);
        for (ReadOrder order : {ReadOrder::Editor, ReadOrder::Planner}) {
            if (!d) continue;
            std::optional<FileProblem> p = Check_Aircraft_Lines("T.AIR", *d, order);
            AircraftFile a = Parse_Aircraft_Lines(d->lines, order);
            // A file the editor takes has a main record that holds the completeness mark.
            if (!p && !Check_Editable("T.AIR", a)) {
                ASSERT_TRUE(a.main) << i;
                EXPECT_GE(a.main->text.size(), 140u) << i;
            }
        }
        EXPECT_EQ(Widen_Value_Line(data, i % 2 == 0).size(), 56u);
        EXPECT_GE(Widen_Header(data).size(), 89u);
    }
}

TEST(DamagedInput, FilesAreReadWholeOrRefused) {
    std::mt19937 rng(4711);
    aircraft_test::TempInstall tmp;
    tmp.inst().make_folder("Aircraft\\T");
    platform::fs::Path perf = tmp.inst().resolve("Aircraft\\T\\NCR.CRS");
    for (int i = 0; i < 25; ++i) {
        std::string data = noise(rng, 2000);
        tmp.write("Aircraft\\T.AIR", data);
        for (ReadOrder order : {ReadOrder::Editor, ReadOrder::Planner}) {
            AircraftRead r = Read_Aircraft(tmp.inst(), "T", order);
            EXPECT_NE(r.file.has_value(), r.problem.has_value()) << i;
        }
        tmp.write("Aircraft\\T\\NCR.CRS", data);
        if (std::optional<PerformanceList> l = Open_List(perf)) {
            for (const std::string& v : l->values) EXPECT_NE(Leading_Number(v), 0);
        }
    }
}

} // namespace

namespace {

const std::string kCruHeader = "NORMAL CRUISE M78      NCR.CRS 1 CRU     GRW     MCH     TAS     "
                               "FUEL    KTA%    KFF%               ";
const std::string kCruLine = "000050  044000  000495  000322  002557  002%    002%    ";

} // namespace

// A performance file is a table of its own name in every line, or the line that is not is named.
TEST(DamagedInput, ATableLineThatIsNoTableLineIsNamed) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::size_t line; // 0: the table reads whole
    };
    std::string nul = kCruLine;
    nul[10] = '\0';
    std::string shifted = kCruLine;
    shifted.insert(3, "X7#&");
    const Case cases[] = {
        {"a whole table", {kCruHeader, kCruLine, kCruLine}, 0},
        {"a header of another file", {"NORMAL CRUISE M78      LRC.CRS 1 CRU", kCruLine}, 1},
        {"a header of random bytes", {"\x8f\x01zq\xff", kCruLine}, 1},
        {"no header at all", {}, 1},
        {"a line of 100,000 characters", {kCruHeader, kCruLine, std::string(100000, 'X')}, 3},
        {"a NUL in a value line", {kCruHeader, nul}, 2},
        {"bytes put in a value line", {kCruHeader, kCruLine, shifted}, 3},
        {"a field of letters", {kCruHeader, "000050  0440X0  000495"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto damage = Table_Damage("NCR.CRS", c.lines);
        if (c.line == 0) {
            EXPECT_FALSE(damage);
            continue;
        }
        ASSERT_TRUE(damage);
        EXPECT_EQ(damage->line, c.line);
    }
    // The header names its file in any letter case.
    EXPECT_FALSE(Table_Damage("ncr.crs", {kCruHeader, kCruLine}));
}

// A fleet record the main program would plan on nothing: none, named with its line.
TEST(DamagedInput, AFleetRecordWithoutIDOrFuelBiasIsNamed) {
    const std::string fleet = "TV-DEMA              A320-DEM-TVA  1000SDE2E3FGHIRW BJCK   00015000";
    std::string zero = fleet;
    zero.replace(35, 4, "0000");
    std::string letters = fleet;
    letters.replace(35, 4, "10X0");
    EXPECT_FALSE(Fleet_Problem("T.AIR", 2, {fleet}));
    const std::pair<std::string, std::string> refused[] = {
        {"", "File : T.AIR - Line 2 : Fleet Record without Fleet ID ..  "},
        {zero, "File : T.AIR - Line 2 : Fuel Bias '0000' is no Fuel Bias ..  "},
        {letters, "File : T.AIR - Line 2 : Fuel Bias '10X0' is no Fuel Bias ..  "},
    };
    for (const auto& [line, text] : refused) {
        const auto p = Fleet_Problem("T.AIR", 2, {line});
        ASSERT_TRUE(p) << line;
        EXPECT_EQ(p->text, text);
        EXPECT_EQ(p->title, "FILE ERROR ..");
    }
}
