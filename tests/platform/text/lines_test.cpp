/*
 * Checks cutting text into lines and joining lines with CR LF. One table of inputs drives both
 * split_lines and LineReader, so the whole-text route and the step-by-step route are held to the
 * same lines and the same answer on whether the last line was ended.
 */
#include <gtest/gtest.h>

#include "platform/text/lines.h"

namespace platform::text {
namespace {

struct SplitCase {
    const char* name;
    std::string data;
    std::vector<std::string> lines;
    // False only where text follows the last line end; empty data counts as terminated.
    bool terminated;
};

TEST(Lines, SplitAcceptsEveryLineEnd) {
    const SplitCase cases[] = {
        {"empty", "", {}, true},
        {"crlf", "A\r\nB\r\n", {"A", "B"}, true},
        {"lf", "A\nB\n", {"A", "B"}, true},
        {"cr", "A\rB\r", {"A", "B"}, true},
        {"mixed", "A\r\nB\nC\rD", {"A", "B", "C", "D"}, false},
        {"unterminated", "A\r\nB", {"A", "B"}, false},
        {"empty lines", "\r\n\r\n", {"", ""}, true},
        {"lf cr is two ends", "A\n\rB", {"A", "", "B"}, false},
        {"lone cr at end", "A\r", {"A"}, true},
        {"nul kept", std::string("A\0B\r\n", 5), {std::string("A\0B", 3)}, true},
    };
    for (const auto& c : cases) {
        const Lines got = split_lines(c.data);
        EXPECT_EQ(got.lines, c.lines) << c.name;
        EXPECT_EQ(got.last_line_terminated, c.terminated) << c.name;

        LineReader reader(c.data);
        std::vector<std::string> read;
        std::string line;
        while (reader.next(line)) read.push_back(line);
        EXPECT_EQ(read, c.lines) << c.name;
        // Asked after next has returned false, when the reader has gone through all the data.
        EXPECT_EQ(reader.last_line_terminated(), c.terminated) << c.name;
        EXPECT_TRUE(reader.at_end()) << c.name;
    }
}

TEST(Lines, WritingEndsEveryLineWithCrLf) {
    EXPECT_EQ(join_crlf({}), "");
    EXPECT_EQ(join_crlf({"A", "", "B"}), "A\r\n\r\nB\r\n");
    std::string out = "X\r\n";
    append_crlf(out, "Y");
    EXPECT_EQ(out, "X\r\nY\r\n");
    // The empty line in the middle has to come back as a line of its own.
    const Lines back = split_lines(join_crlf({"A", "", "B"}));
    EXPECT_EQ(back.lines, (std::vector<std::string>{"A", "", "B"}));
    EXPECT_TRUE(back.last_line_terminated);
}

} // namespace
} // namespace platform::text
