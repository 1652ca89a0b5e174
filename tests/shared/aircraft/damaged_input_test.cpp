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
