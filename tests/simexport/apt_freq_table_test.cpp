// The frequency table as a file layer: the fields by name, the encoding test, damaged tables
// read without a crash, the bytes written and the merge of the rebuilt lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/request/transforms.h"
#include "simexport/freq/apt_freq_table.h"

namespace {

using simexport::AptFreq;
using Lines = std::vector<std::string>;

// Eight cells of eight characters: the code, then seven frequencies of six characters and two
// blanks each, 64 in all. A change of spacing here moves the fields.
const std::string kEidw = "EIDW    124.72  121.10  121.80  121.80  118.60  126.25  121.10  ";

// Takes a line without its end, so the tests add CR LF after the transform and the line ends in
// the data stay plain.
std::string Encoded(const std::string& line) {
    return platform::request::file_transform(line);
}

TEST(AptFreqTable, FieldsByName) {
    ASSERT_EQ(kEidw.size(), simexport::kAptFreqWidth);
    EXPECT_EQ(simexport::AptFreq_Code(kEidw), "EIDW");
    const char* want[] = {"124.72", "121.10", "121.80", "121.80", "118.60", "126.25", "121.10"};
    // Also fixes the order of kAptFreqAll: entry i must name the i-th frequency column from the
    // left.
    for (int i = 0; i < simexport::kAptFreqFields; ++i)
        EXPECT_EQ(simexport::AptFreq_Field(kEidw, simexport::kAptFreqAll[i]), want[i]) << i;
    EXPECT_DOUBLE_EQ(simexport::AptFreq_Value(kEidw, AptFreq::Tower), 118.6);
    // A short line has no such fields: they read as empty and as 0.
    EXPECT_EQ(simexport::AptFreq_Field("EIDW    124.7", AptFreq::Atis), "124.7");
    // The line has 13 characters and this field starts at the 17th, so nothing is left to read;
    // the field before it is merely cut to "124.7".
    EXPECT_EQ(simexport::AptFreq_Field("EIDW    124.7", AptFreq::Delivery), "");
    EXPECT_EQ(simexport::AptFreq_Value("EI", AptFreq::Approach), 0);
    // A field holds digits and a point only: a letter ends its number, an exponent's too.
    EXPECT_DOUBLE_EQ(simexport::AptFreq_Value("EIDW    1.2E2 ", AptFreq::Atis), 1.2);
    EXPECT_DOUBLE_EQ(simexport::AptFreq_Value("EIDW    1.21D2", AptFreq::Atis), 1.21);
}

TEST(AptFreqTable, PutWritesInPlaceAndPadsOnlyAShortLine) {
    std::string line = kEidw;
    // The new text has the six characters of the old one, so the two blanks and the columns after
    // it stay where they are.
    simexport::AptFreq_Put(line, AptFreq::Delivery, "000.00");
    EXPECT_EQ(line, "EIDW    124.72  000.00  121.80  121.80  118.60  126.25  121.10  ");
    // A damaged short line gets its full width first, so the typed frequency is kept.
    std::string short_line = "LFPG";
    simexport::AptFreq_Put(short_line, AptFreq::Approach, "119.25");
    EXPECT_EQ(short_line.size(), simexport::kAptFreqWidth);
    EXPECT_EQ(simexport::AptFreq_Field(short_line, AptFreq::Approach), "119.25");
    EXPECT_EQ(simexport::AptFreq_Code(short_line), "LFPG");
    std::string key = "*DEP            121.50  ";
    // Replaces the first four characters and nothing else: this line is shorter than a full record
    // and isn't padded.
    simexport::AptFreq_Put_Code(key, "KBOS");
    EXPECT_EQ(key, "KBOS            121.50  ");
}

TEST(AptFreqTable, EncodedOnlyFromCode129) {
    // The limit lies between 128 (plain) and 129 (encoded), and an empty text counts as plain. The
    // hex escapes stand in literals of their own because A, B and C are hex digits and would be
    // read as part of the escape.
    const struct {
        std::string first;
        bool encoded;
    } cases[] = {{"", false},
                 {"EIDW", false},
                 {"\x7f"
                  "ABC",
                  false},
                 {"\x80"
                  "ABC",
                  false},
                 {"\x81"
                  "ABC",
                  true},
                 {"\xff", true}};
    for (const auto& c : cases)
        EXPECT_EQ(simexport::AptFreq_Encoded(c.first), c.encoded)
            << static_cast<int>(c.first.empty() ? 0 : static_cast<unsigned char>(c.first[0]));
}

TEST(AptFreqTable, DamagedTablesLoadAsTheirLines) {
    // The explicit length keeps the bytes after the zero, where the text would otherwise end at
    // "EI". Its first byte is plain, so the later byte 0xfe doesn't start the decoding.
    const std::string bin("EI\0\x1a\x7f\xfe", 6);
    const struct {
        const char* what;
        std::string data;
        Lines want;
    } cases[] = {
        {"empty", "", {}},
        {"CR LF", "A\r\nB\r\n", {"A", "B"}},
        {"LF only", "A\nB\n", {"A", "B"}},
        {"CR only", "A\rB\r", {"A", "B"}},
        {"last line without its end", "A\r\nB", {"A", "B"}},
        {"an empty line", "A\r\n\r\nB\r\n", {"A", "", "B"}},
        {"short lines and duplicate codes", "EIDW\r\nEIDW  1\r\nE\r\n", {"EIDW", "EIDW  1", "E"}},
        {"binary bytes", bin + "\r\n", {bin}},
        {"first character 128 reads as plain", "\x80X\r\nY\r\n", {"\x80X", "Y"}},
    };
    for (const auto& c : cases) EXPECT_EQ(simexport::AptFreq_Lines(c.data), c.want) << c.what;
    // From code 129 on, every line is decoded.
    const std::string enc = Encoded(kEidw);
    // If the first encoded byte were 128 or less, the table would read as plain and the next check
    // would fail for a misleading reason.
    ASSERT_GT(static_cast<unsigned char>(enc[0]), 128);
    EXPECT_EQ(simexport::AptFreq_Lines(enc + "\r\n" + Encoded("KBOS") + "\r\n"),
              (Lines{kEidw, "KBOS"}));
}

TEST(AptFreqTable, TextIsEncodedExactlyForFlagMinusOne) {
    // The second line is short on purpose: the text must carry it as it is, without padding.
    const Lines lines = {kEidw, "LFPG  damaged"};
    EXPECT_EQ(simexport::AptFreq_Text(lines, 0), kEidw + "\r\nLFPG  damaged\r\n");
    EXPECT_EQ(simexport::AptFreq_Text(lines, -1),
              Encoded(kEidw) + "\r\n" + Encoded("LFPG  damaged") + "\r\n");
    EXPECT_EQ(simexport::AptFreq_Text({}, -1), "");
}

TEST(AptFreqTable, MergeReplacesByCodeTheLastRebuiltLineWinning) {
    const std::string dep = "EIDW    DEP";
    const std::string des = "EIDW    DES";
    const std::string alt = "KBOS    ALT";
    const Lines items = {"*DES old", "EIDW    old", "EIDW    twin", "KBOS    old", "LFPG"};
    // Both EIDW lines become `des`, which comes after `dep` in the rebuilt list. "*DES old" and
    // "LFPG" have no rebuilt line and stay, and the number and order of the lines don't change.
    EXPECT_EQ(simexport::AptFreq_Merge(items, {dep, des, alt}),
              (Lines{"*DES old", des, des, alt, "LFPG"}));
    EXPECT_EQ(simexport::AptFreq_Merge(items, {}), items);
}

} // namespace
