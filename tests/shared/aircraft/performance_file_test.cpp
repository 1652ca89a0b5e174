/*
 * Follows performance files from disk to memory and back, through a temporary installation or the
 * two demo sets, one plain and one encoded. Read_Performance_Lines returns the lines decoded but
 * otherwise as stored, while Open_List also widens the 5-character layout and drops empty rows.
 * Write_List sorts and writes a list under its header, and Resorted_Write prepares a sorted copy
 * that Write_All then puts on disk. Expected results are whole lines, so a shift by one column
 * fails the test.
 */
#include <gtest/gtest.h>

#include "shared/aircraft/aircraft_paths.h"
#include "shared/aircraft/aircraft_save.h"
#include "shared/aircraft/line_codec.h"
#include "shared/aircraft/performance_file.h"
#include "shared/aircraft/performance_format.h"
#include "temp_install.h"

using namespace aircraft;
using aircraft_test::kDemoId;
using aircraft_test::TempInstall;

namespace {

// Builds an expected value line of seven 8-character fields, 56 characters. Fields not given
// become blanks, since the widened line has its full length even when the old row ended early.
std::string wide(std::vector<std::string> fields) {
    std::string line;
    fields.resize(7);
    for (std::string& f : fields) {
        f.resize(8, ' ');
        line += f;
    }
    return line;
}

// The file name lies at offset 23 and six 5-character codes from offset 33. Offset 31, the engine
// multiplier, stays blank. With the closing "<" the header has 98 characters.
std::string old_climb_header() {
    std::string h(97, ' ');
    h.replace(0, 5, "CLIMB");
    h.replace(23, 7, "NCR.CLI");
    h.replace(33, 30, "TOC  GRW  TMP  DIST TME  FUEL ");
    return h + "<";
}

TEST(PerformanceFile, PlainAndEncodedDemoFilesReadIdentically) {
    std::vector<std::string> names = aircraft_test::Demo().list(Aircraft_Folder(kDemoId));
    ASSERT_EQ(names.size(), 8u);
    for (const std::string& name : names) {
        auto plain =
            Read_Performance_Lines(aircraft_test::Demo().resolve(Performance_File(kDemoId, name)));
        auto coded = Read_Performance_Lines(
            aircraft_test::Encoded_Demo().resolve(Performance_File(kDemoId, name)));
        ASSERT_TRUE(plain && coded) << name;
        EXPECT_FALSE(plain->encoded);
        EXPECT_TRUE(coded->encoded);
        // Equality here shows that the encoding is undone completely before the lines reach a
        // caller; only the encoded flag tells the two sets apart.
        EXPECT_EQ(plain->lines, coded->lines) << name;
    }
}

// A file in the 5-character layout opens widened; rows of zeros and blank lines are dropped.
TEST(PerformanceFile, OpenWidensAndDropsEmptyRows) {
    TempInstall tmp;
    // "00000 0010" has a zero first field but a 10 in the second, so it must survive as 000000 and
    // 000010. "0000000000" has no digit other than zero and goes, as the blank line does.
    std::string data = old_climb_header() + "\r\n" + "0035006500000000014000220 1600\r\n" + "\r\n" +
                       "0000000000\r\n" + "00000 0010\r\n" + "-001206500000000000000000 0000\r\n";
    tmp.write("Aircraft\\T\\NCR.CLI", data);
    std::optional<PerformanceList> l = Open_List(tmp.inst().resolve("Aircraft\\T\\NCR.CLI"));
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->widened);
    EXPECT_FALSE(l->encoded);
    EXPECT_EQ(Header_Code(l->header, 5), "FUEL    ");
    EXPECT_EQ(l->header.size(), 119u);
    const std::vector<std::string> values = {
        wide({"000350", "006500", "000000", "000140", "000220", "001600"}),
        wide({"000000", "000010"}),
        wide({"-00012", "006500", "000000", "000000", "000000", "000000"}),
    };
    EXPECT_EQ(l->values, values);
}

TEST(PerformanceFile, OpenEncodedAndAlreadyWide) {
    TempInstall tmp;
    // Widened beforehand, so that Open_List has only the decoding to do and widened must stay
    // false.
    std::string header = Widen_Header(old_climb_header());
    tmp.write("Aircraft\\T\\NCR.CLI",
              Code_Line(header, true) + "\r\n" + Code_Line("000350  065000  ", true) + "\r\n");
    std::optional<PerformanceList> l = Open_List(tmp.inst().resolve("Aircraft\\T\\NCR.CLI"));
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->encoded);
    EXPECT_FALSE(l->widened);
    // The blank engine multiplier of the header opens as 1; nothing else changes.
    std::string with_one = header;
    // Offset 31 is the multiplier's place, column 32.
    with_one[31] = '1';
    EXPECT_EQ(l->header, with_one);
    EXPECT_EQ(l->values, std::vector<std::string>{"000350  065000  "});
    EXPECT_FALSE(Open_List(tmp.inst().resolve("Aircraft\\T\\NONE.CLI")));
}

TEST(PerformanceFile, SortedWritePlainAndEncoded) {
    TempInstall tmp;
    platform::fs::Path file = tmp.inst().resolve("Aircraft\\T\\NCR.HLD");
    tmp.inst().make_folder("Aircraft\\T");
    const std::string header = "HOLDING                NCR.HLD 1 CRU";
    std::vector<std::string> values = {"000100  060000", "000015  070000", "000015  060000"};
    // The values are handed over unsorted. The header stays on top because it is passed separately
    // and takes no part in the sort.
    ASSERT_TRUE(Write_List(platform::fs::Place::in_own_folder(file), header, values, false));
    EXPECT_EQ(tmp.read("Aircraft\\T\\NCR.HLD"), header + "\r\n000015  060000\r\n000015  070000"
                                                         "\r\n000100  060000\r\n");
    ASSERT_TRUE(Write_List(platform::fs::Place::in_own_folder(file), header, values, true));
    std::string coded = tmp.read("Aircraft\\T\\NCR.HLD");
    // The cast is needed because char may be signed, and a byte of 128 or more would then compare
    // as negative.
    EXPECT_GE(static_cast<unsigned char>(coded[0]), 128);
    auto back = Read_Performance_Lines(file);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->encoded);
    EXPECT_EQ(back->lines, (std::vector<std::string>{header, "000015  060000", "000015  070000",
                                                     "000100  060000"}));
    EXPECT_EQ(Read_Header(file), header);
}

// The whole-aircraft save sorts a file as it lies, without widening it.
TEST(PerformanceFile, ResortKeepsTheLayout) {
    TempInstall tmp;
    // The last row has no line end and a blank line lies between the rows. The result ends every
    // line with CR LF and keeps the blank line, which sorts to the front, unlike Open_List, which
    // would drop it.
    tmp.write("Aircraft\\T\\NCR.CLI",
              old_climb_header() + "\r\n0037006500\r\n0035006500\r\n\r\n0035006000");
    platform::fs::Path file = tmp.inst().resolve("Aircraft\\T\\NCR.CLI");
    // Nothing is on disk until Write_All runs, and a false result from it means that the write
    // succeeded. A file that does not exist gives no write at all.
    const std::optional<FileWrite> w =
        Resorted_Write(platform::fs::Place::in_own_folder(file), "NCR.CLI", false);
    ASSERT_TRUE(w);
    ASSERT_FALSE(Write_All({*w}));
    EXPECT_EQ(tmp.read("Aircraft\\T\\NCR.CLI"),
              old_climb_header() + "\r\n\r\n0035006000\r\n0035006500\r\n0037006500\r\n");
    EXPECT_FALSE(Resorted_Write(tmp.inst().place("Aircraft\\T\\NONE.CLI"), "NONE.CLI", false));
}

} // namespace
