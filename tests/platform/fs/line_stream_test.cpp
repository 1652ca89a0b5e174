/*
 * Checks streamed line reading and atomic file writing against real files in a throwaway folder.
 * The reading tests write a text in binary, stream it back whole or in pieces of limited size, and
 * compare the result with what split_lines gives for the same text in memory. The writing tests
 * follow a writer through open, write, flush and commit, and look at the target after a writer was
 * dropped, committed or refused by the system.
 */
#include "platform/fs/atomic_writer.h"
#include "platform/fs/line_stream.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "platform/text/lines.h"

namespace {

namespace fsys = std::filesystem;

// A fresh folder for one test, removed with whatever is left in it when the test's scope ends,
// also after a failed ASSERT.
struct Tmp {
    fsys::path dir;
    Tmp() {
        std::string t = (fsys::temp_directory_path() / "lsXXXXXX").string();
        // mkdtemp replaces the six X in the buffer itself, so t must be a writable string.
        dir = mkdtemp(t.data());
    }
    ~Tmp() { fsys::remove_all(dir); }
};

std::vector<std::string> stream_lines(const fsys::path& p) {
    platform::fs::LineStream in;
    // EXPECT, since a gtest ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(in.open(p));
    std::vector<std::string> lines;
    std::string line;
    while (in.next(line)) lines.push_back(line);
    EXPECT_FALSE(in.failed());
    return lines;
}

// The streamed lines equal the in-memory split, also where a CR LF straddles a read chunk.
TEST(LineStream, SplitsAsTheTextReaderDoes) {
    Tmp t;
    std::mt19937 rng(7);
    // With 65535 letters the CR is byte 65536 and the LF byte 65537, so the pair lies across a 64
    // KiB boundary; with 65536 letters the whole pair lies behind it.
    std::vector<std::string> texts = {"",
                                      "a",
                                      "a\r",
                                      "a\r\n",
                                      "\r\n\r\n",
                                      "a\nb\rc\r\nd",
                                      std::string(65535, 'x') + "\r\nnext",
                                      std::string(65536, 'x') + "\r\nnext",
                                      std::string(65535, 'x') + "\r"};
    std::string random;
    const char alphabet[] = {'a', '\r', '\n', '\0', '\xff'};
    // 300000 bytes span more than four blocks of 64 KiB, and the fixed seed gives the same text on
    // each run.
    for (int i = 0; i < 300000; ++i) random += alphabet[rng() % 5];
    texts.push_back(random);
    for (const std::string& text : texts) {
        const fsys::path p = t.dir / "f.txt";
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // it is read back.
        std::ofstream(p, std::ios::binary) << text;
        EXPECT_EQ(stream_lines(p), platform::text::split_lines(text).lines) << text.size();
    }
}

// Pieces joined back give the lines, no piece is longer than asked, and only a last line
// without its line end reads as not ended.
TEST(LineStream, PiecesOfLongLinesAndTheLastLineEnd) {
    Tmp t;
    struct Case {
        std::string text;
        std::size_t limit;
        bool ended;
    } cases[] = {
        {"abcdefgh\r\nij\r\n", 3, true},
        {"abc\r\n", 3, true}, // a line exactly one piece long
        {"abcdef", 3, false}, // cut: its pieces end without a line end
        {"abc\rdef\r", 2, true},
        {std::string(200000, 'x') + "\r\n" + std::string(70000, 'y'), 1 << 16, false},
        {std::string(65535, 'x') + "\r\nz\r\n", 1 << 16, true},
        {"", 4, false},
    };
    for (const Case& c : cases) {
        const fsys::path p = t.dir / "f.txt";
        std::ofstream(p, std::ios::binary) << c.text;
        platform::fs::LineStream in;
        ASSERT_TRUE(in.open(p));
        std::vector<std::string> lines;
        std::string piece, line;
        bool more = false, ended = false, any = false;
        // more tells that the line goes on after this piece. "abcdefgh" with limit 3 needs at
        // least three pieces, joined in line until more is false.
        while (in.next_piece(piece, c.limit, more)) {
            EXPECT_LE(piece.size(), c.limit);
            line += piece;
            any = true;
            if (!more) {
                lines.push_back(line);
                line.clear();
            }
        }
        // Text still held here came from a last piece that reported more; without this step that
        // line would be missing from the comparison.
        if (!line.empty()) lines.push_back(line);
        // An empty file gives no piece, so any keeps ended false there.
        ended = any && in.line_ended();
        EXPECT_FALSE(in.failed());
        EXPECT_EQ(lines, platform::text::split_lines(c.text).lines) << c.text.size();
        EXPECT_EQ(ended, c.ended) << c.text.size();
    }
}

TEST(AtomicWriter, ReplacesOnlyOnCommit) {
    Tmp t;
    const fsys::path p = t.dir / "target.dat";
    std::ofstream(p, std::ios::binary) << "old";
    {
        platform::fs::AtomicWriter w;
        ASSERT_TRUE(w.open(platform::fs::Place::in_own_folder(p)));
        ASSERT_TRUE(w.write("new"));
    } // dropped without commit
    std::ifstream in(p, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(data, "old");
    platform::fs::AtomicWriter w;
    ASSERT_TRUE(w.open(platform::fs::Place::in_own_folder(p)));
    ASSERT_TRUE(w.write("new"));
    ASSERT_TRUE(w.commit());
    std::ifstream in2(p, std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in2)), {}), "new");
    // Only target.dat remains: neither the dropped writer nor the committed one leaves a temporary
    // behind.
    EXPECT_EQ(std::distance(fsys::directory_iterator(t.dir), fsys::directory_iterator()), 1);
    platform::fs::AtomicWriter none;
    EXPECT_FALSE(none.open(platform::fs::Place::in_own_folder(t.dir / "missing" / "x")));
}

// flush() tells a full disk before the rename, so that several files can be written first and
// renamed only when all were.
TEST(AtomicWriter, FlushTellsAWriteTheDiskRefused) {
    Tmp t;
    const fsys::path p = t.dir / "big.dat";
    platform::fs::AtomicWriter small, big;
    ASSERT_TRUE(small.open(platform::fs::Place::in_own_folder(t.dir / "small.dat")));
    ASSERT_TRUE(big.open(platform::fs::Place::in_own_folder(p)));
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit fail with an
    // error instead.
    const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old;
    // Only the soft limit is lowered, so it can be raised again without privileges.
    limit.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    // One byte fits under 4096 and 100000 do not. The results are kept in variables so that the
    // process-wide limit is lifted before anything is reported.
    const bool small_ok = small.write("x") && small.flush();
    const bool big_ok = big.write(std::string(100000, 'x')) && big.flush();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_TRUE(small_ok);
    EXPECT_FALSE(big_ok);
    // After the failed write or flush, commit must refuse too, and the target never appears.
    EXPECT_FALSE(big.commit());
    EXPECT_FALSE(fsys::exists(p));
    EXPECT_TRUE(small.commit());
}

} // namespace
