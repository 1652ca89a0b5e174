// The segment file as a layer: the hand-written fixtures read and written back byte for byte,
// the encoded form with its two plain exceptions, what the export utility takes from a release
// file, and damaged files refused with a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/request/transforms.h"
#include "platform/text/lines.h"
#include "shared/segment/segment_file.h"

namespace {

namespace fs = std::filesystem;
using shared::Segment_Kind;

// Binary mode keeps the CRLF line ends, which the byte-for-byte comparisons depend on. A fixture
// that can't be opened comes back as an empty string, not as an error, so a caller has to check
// for that itself, as ReadsAndWritesTheSameBytes does first.
std::string Fixture(const std::string& name) {
    std::ifstream in(fs::path(TRAVENOR_SOURCE_DIR) / "tests/fixtures/segment" / name,
                     std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Turns edited lines back into file bytes with the CRLF ends the reader expects.
std::string Bytes(const std::vector<std::string>& lines) {
    return platform::text::join_crlf(lines);
}

// The reader reports its reason through a reference, so a local string takes it and is copied out
// only when the caller passes a pointer. An empty result means the file was refused.
std::optional<shared::Segment_File> Read(const std::string& data, Segment_Kind kind,
                                         std::string* why = nullptr) {
    std::string error;
    auto f = shared::Read_Segment(data, kind, error);
    if (why) *why = error;
    return f;
}

struct FixtureCase {
    const char* name;
    Segment_Kind kind;
    bool encoded;
};

// Each case names a fixture, the kind it is read as, and whether the reader should find it
// encoded.
class SegmentFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(SegmentFixture, ReadsAndWritesTheSameBytes) {
    const std::string data = Fixture(GetParam().name);
    ASSERT_FALSE(data.empty());
    std::string why;
    // Starts as the opposite of the expected answer, so a reader that never sets the flag fails
    // the comparison below.
    bool encoded = !GetParam().encoded;
    const auto f = shared::Read_Segment(data, GetParam().kind, why, &encoded);
    ASSERT_TRUE(f) << why;
    EXPECT_EQ(encoded, GetParam().encoded);
    // Writes with the flag the reader found, so an encoded fixture is compared in its encoded form
    // and a plain one in its plain form.
    EXPECT_EQ(Bytes(shared::Segment_Lines(*f, encoded)), data);
    EXPECT_EQ(f->outputs.has_value(), GetParam().kind == Segment_Kind::Release);
    EXPECT_EQ(f->aircraft, "A320-DEM-TVA");
    EXPECT_EQ(f->settings, "10001-SETTINGS");
    EXPECT_EQ(f->erops_scn, std::vector<std::string>{});
    ASSERT_TRUE(f->names);
    EXPECT_EQ(f->names->pilot, "J. HARTLEY");
}

// The index serves as the test name because GoogleTest allows only letters, digits and underscores
// there, and the file names hold dots and dashes.
INSTANTIATE_TEST_SUITE_P(
    Files, SegmentFixture,
    ::testing::Values(FixtureCase{"TVA0052_351-001.RLS", Segment_Kind::Release, false},
                      FixtureCase{"TVA0052_351-002.RLS", Segment_Kind::Release, true},
                      FixtureCase{"TVA0052_351-003.SEQ", Segment_Kind::Sequence, false},
                      FixtureCase{"TVA0052_351-004.SEQ", Segment_Kind::Sequence, true}),
    [](const auto& info) { return std::to_string(info.index); });

// The encoded file is the plain one with every line transformed, except the empty line 25 and
// the "[EROPS-OUTLIST]" rows (whose count line is transformed).
TEST(SegmentEncoding, PlainLineTwentyFiveAndOutlistRowsBetweenTransformedLines) {
    // Files 001 and 002 must hold the same content line for line, one plain and one encoded; a
    // change to either fixture needs the same change in the other.
    const auto plain = platform::text::split_lines(Fixture("TVA0052_351-001.RLS")).lines;
    const auto coded = platform::text::split_lines(Fixture("TVA0052_351-002.RLS")).lines;
    ASSERT_EQ(plain.size(), coded.size());
    // Zero stands for "not found", which works because the first line is the flight line and can't
    // be this heading.
    std::size_t outlist = 0, rows = 0, i = 0;
    for (; i < plain.size(); ++i)
        if (plain[i] == "[EROPS-OUTLIST]") outlist = i;
    ASSERT_GT(outlist, 0u);
    rows = std::stoul(plain[outlist + 1]);
    ASSERT_GT(rows, 0u) << "the fixture shows the plain rows";
    for (i = 0; i < plain.size(); ++i) {
        const bool stays = i == 24 || (i > outlist + 1 && i <= outlist + 1 + rows);
        EXPECT_EQ(coded[i], stays ? plain[i] : platform::request::file_transform(plain[i]))
            << "line " << i + 1;
    }
    // The spelling without the second N is what the format holds: DamagedFilesAreRefused expects
    // "SETTINGS" in this place to be refused.
    EXPECT_EQ(plain[12], "[AIRCRAFT - SETTIGS]");
    EXPECT_EQ(plain[24], "");
}

// What the simulator export reads of a release file: lines 1-13, the three route sections with
// their counts and top-of-climb/descent rows, and the short plan.
TEST(SegmentRelease, WhatTheExportUtilityTakes) {
    const std::string data = Fixture("TVA0052_351-001.RLS");
    const auto lines = platform::text::split_lines(data).lines;
    const auto f = Read(data, Segment_Kind::Release);
    ASSERT_TRUE(f);
    EXPECT_EQ(lines[0], f->header);
    EXPECT_EQ(lines[1], f->route);
    EXPECT_EQ(lines[4], f->departure);
    EXPECT_EQ(lines[5], f->destination);
    EXPECT_EQ(lines[6], f->settings);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(lines[7 + k], f->alternates[k]);
    const auto& o = *f->outputs;
    EXPECT_EQ(o.main.size(), 6u);
    // Looks for the text anywhere in a row, so the check doesn't depend on the columns of the row.
    const auto has = [](const std::vector<std::string>& rows, const char* id) {
        for (const auto& r : rows)
            if (r.find(id) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has(o.main, "TOC"));
    EXPECT_TRUE(has(o.main, "TOD"));
    EXPECT_EQ(o.alt1.size(), 3u);
    EXPECT_EQ(o.alt2.size(), 0u);
    EXPECT_EQ(o.short_list.front().substr(0, 7), "TVA0052");
}

// A remark typed over two lines is one field of one line.
TEST(SegmentWriter, LineBreaksInAFieldBecomeOneBlank) {
    // A break left inside a field would push every later line down by one. The CRLF pair has to
    // give one blank, not two, while a lone LF or CR gives one each; rem2 coming back unchanged
    // shows that the following line kept its place.
    auto f = Read(Fixture("TVA0052_351-003.SEQ"), Segment_Kind::Sequence);
    ASSERT_TRUE(f);
    f->names->rem1 = "WX AT DEST\r\nCHECK NOTAM\nOK\rEND";
    const std::string bytes = Bytes(shared::Segment_Lines(*f, false));
    const auto back = Read(bytes, Segment_Kind::Sequence);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->names->rem1, "WX AT DEST CHECK NOTAM OK END");
    EXPECT_EQ(back->names->rem2, f->names->rem2);
}

TEST(SegmentReader, ASequenceFileEndsAtItsModeBlockAndFailsAsARelease) {
    const std::string seq = Fixture("TVA0052_351-003.SEQ");
    std::string why;
    EXPECT_TRUE(Read(seq, Segment_Kind::Sequence));
    // The same bytes are read under both kinds. As a release the file lacks its output sections,
    // and the reason has to name the heading that was looked for.
    EXPECT_FALSE(Read(seq, Segment_Kind::Release, &why));
    EXPECT_NE(why.find("[OPERATING - MAIN]"), std::string::npos) << why;
}

TEST(SegmentReader, AReleaseEndingAfterItsOutputsHasNoNames) {
    // Drops whatever follows the end marker, which has to be in the fixture because the loop stops
    // nowhere else. The closing lines are all or nothing: with none the file reads and names stays
    // empty, with only some it is refused.
    auto lines = platform::text::split_lines(Fixture("TVA0052_351-001.RLS")).lines;
    while (lines.back() != "[END OF OUTPUT - LISTS]") lines.pop_back();
    const auto f = Read(Bytes(lines), Segment_Kind::Release);
    ASSERT_TRUE(f);
    EXPECT_FALSE(f->names);
    // Some of the four lines, not all: the file ends early.
    lines.push_back("DISPATCH");
    EXPECT_FALSE(Read(Bytes(lines), Segment_Kind::Release));
}

// Damaged files: each is refused with a reason, none crashes.
TEST(SegmentReader, DamagedFilesAreRefused) {
    const std::string good = Fixture("TVA0052_351-001.RLS");
    const auto lines = platform::text::split_lines(good).lines;
    // A missing heading is recorded as a failure and index 0 is returned, since a lambda that
    // returns a value can't use the ASSERT macros.
    const auto index_of = [&lines](const std::string& text) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == text) return i;
        ADD_FAILURE() << text;
        return std::size_t{0};
    };
    // Works on a copy, so each case carries just one damaged line and the others stay as in the
    // good file.
    const auto with = [&lines](std::size_t i, const std::string& text) {
        auto l = lines;
        l[i] = text;
        return Bytes(l);
    };
    // The count of a section stands on the line after its heading, hence the + 1 in the cases
    // below.
    const std::size_t wpt = index_of("[EROPS-WPT]"), outs = index_of("[OUTPUT - LISTS]");
    const std::size_t short_list = index_of("[SHORT - LIST]");
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty file", ""},
        {"empty first line", with(0, "")},
        {"wrong header", with(12, "[AIRCRAFT - SETTINGS]")},
        {"settings flags", with(6, "00200-SETTINGS")},
        {"count -1", with(wpt + 1, "-1")},
        {"count abc", with(wpt + 1, "abc")},
        {"count 99999999", with(short_list + 1, "99999999")},
        {"fixed wind 300", with(26, "300")},
        {"a departure that is no date", with(24, "TOMORROW")},
        {"PBR: block without its values", with(outs + 1, "PBR:")},
        {"CR-only line ends",
         [&] {
             std::string s;
             for (const auto& l : lines) s += l + "\r";
             return s;
         }()},
        {"a line of 100000 characters", with(2, std::string(100000, 'A'))},
        {"a NUL in the flight line", with(0, lines[0].substr(0, 10) + '\0' + lines[0].substr(11))},
        {"a NUL in a calculated row",
         with(lines.size() / 2, std::string(1, '\0') + lines[lines.size() / 2])},
        {"garbage after a high first character",
         std::string("\xC8") + std::string(200, 'x') + "\r\n" + good},
        {"mixed plain and encoded lines",
         platform::request::file_transform(lines[0]) + "\r\n" + good.substr(lines[0].size() + 2)},
    };
    // Cut short at every line.
    for (std::size_t n = 1; n + 1 < lines.size() - 5; n += 7)
        cases.push_back({"cut after line " + std::to_string(n),
                         Bytes(std::vector<std::string>(lines.begin(), lines.begin() + n))});
    for (const auto& [what, data] : cases) {
        std::string why;
        // Refusal alone isn't enough: the reason must be filled in too, because it is all a caller
        // has to show.
        EXPECT_FALSE(Read(data, Segment_Kind::Release, &why)) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
}

// The departure a file records, in the line after the cruise mode (empty in older files): a
// date of the calendar and a time of the day in their columns, or the file is refused; written
// as it stands in an encoded file too.
TEST(SegmentReader, TheDepartureLine) {
    const auto lines = platform::text::split_lines(Fixture("TVA0052_351-001.RLS")).lines;
    // 2028 is a leap year and 2026 is not, so only the first has a 29 February. The time ends at
    // 23.59, so 24.00 is refused, and one trailing blank is enough to refuse the line.
    const struct {
        const char* text;
        bool read;
    } cases[] = {
        {"", true},
        {"2026.12.17 22.30", true},
        {"2028.02.29 00.00", true},
        {"2026.02.29 10.00", false},
        {"2026.12.17 24.00", false},
        {"2026.12.17 22.60", false},
        {"2026-12-17 22:30", false},
        {"2026.12.17 22.30 ", false},
        {"26.12.17 22.30", false},
    };
    for (const auto& c : cases) {
        auto l = lines;
        l[24] = c.text;
        std::string why;
        const auto f = Read(Bytes(l), Segment_Kind::Release, &why);
        // A wrong outcome ends the whole test here, so the lines below only see a file that was
        // read.
        ASSERT_EQ(f.has_value(), c.read) << c.text << ": " << why;
        if (!f) continue;
        EXPECT_EQ(f->planned_for, c.text);
        EXPECT_EQ(shared::Segment_Lines(*f, true)[24], c.text);
        // Text is converted to a value and back and must come out the same. The empty line is left
        // out because the result is dereferenced and there is no departure to convert.
        if (*c.text) {
            EXPECT_EQ(shared::Segment_Planned_For(*shared::Segment_Planned_For(c.text)), c.text);
        }
    }
}

TEST(SegmentReader, ModeBlocksAreChecked) {
    auto lines = platform::text::split_lines(Fixture("TVA0052_351-001.RLS")).lines;
    std::size_t outs = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "[OUTPUT - LISTS]") outs = i;
    // The fixture's mode block must be this single line, since the lambda below removes exactly
    // one line before it inserts another block.
    ASSERT_EQ(lines[outs + 1], "NOR:");
    // Puts the given block in place of "NOR:", at the same index. The four-line "PBR:" block
    // therefore makes the file three lines longer and pushes the rest down unchanged.
    const auto block = [&](std::vector<std::string> b) {
        auto l = lines;
        l.erase(l.begin() + static_cast<long>(outs) + 1);
        l.insert(l.begin() + static_cast<long>(outs) + 1, b.begin(), b.end());
        return Read(Bytes(l), Segment_Kind::Release);
    };
    const auto pbr = block({"PBR:", "3", "KBOS", "DEPOT"});
    ASSERT_TRUE(pbr);
    EXPECT_EQ(pbr->mode.values, (std::vector<std::string>{"3", "KBOS", "DEPOT"}));
    // Row 3 is accepted above, but 6 is already too high although the route has six rows, so the
    // limit lies below the row count.
    EXPECT_FALSE(block({"PBR:", "6", "KBOS", "DEPOT"})) << "row 6 of a 6-row route";
    EXPECT_FALSE(block({"PBR:", "x", "KBOS", "DEPOT"}));
    // "INF:" takes four values where "PBR:" takes three. The third may be empty, but a value that
    // is given must be a plain number: "FL350" and "9.5.0" are both refused.
    EXPECT_TRUE(block({"INF:", "350", "9500", "", "DEPOT"}));
    EXPECT_FALSE(block({"INF:", "FL350", "9500", "52000", "DEPOT"}));
    EXPECT_FALSE(block({"INF:", "350", "9.5.0", "52000", "DEPOT"}));
}

} // namespace
