#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/request/index_handler.h"

namespace platform::request {
namespace {

// The insert and lookup forms: the key, one NUL and blanks.
std::string form(std::string_view key, std::size_t blanks = 50) {
    return std::string(key) + '\0' + std::string(blanks, ' ');
}

// Writes NAVDB\awpt.ind anew through `w` with `keys`, numbered from 1; close()'s result.
int Write_Keys(IndexHandler& w, std::initializer_list<const char*> keys) {
    w.open(0, "NAVDB\\awpt.ind");
    w.empty(0);
    int n = 0;
    for (const char* k : keys) w.insert(0, form(k), ++n);
    return w.close(0);
}

class IndexHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/travenor-index-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        std::filesystem::create_directories(dir_ / "NAVDB");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

constexpr int kKeep = -99; // "record number as passed"

struct Step {
    const char* note;
    int slot;
    int op;
    std::string key;
    int recno_in;
    int result;
    int recno_out;         // kKeep: left as passed
    std::string found_key; // for 71/72 with a result of 0: the key written back
};

TEST_F(IndexHandlerTest, OperationsAsTheCallersUseThem) {
    const fs::Installation inst(dir_);
    const std::string path = inst.folder() + "\\navdb\\WPT.IND";
    const std::string ident_field = "ABC" + std::string(37, ' '); // 40 characters, no NUL
    const Step steps[] = {
        {"open a missing file", 0, 1, path, 0, 0, kKeep, ""},
        {"a missing index finds nothing", 0, 71, form("A", 40), 0, -1, kKeep, ""},
        {"start empty", 0, 11, path, 0, 0, kKeep, ""},
        {"insert", 0, 3, form("ABC  EUEDV"), 1, 0, kKeep, ""},
        {"insert longer ident", 0, 3, form("ABCD EUEDN"), 2, 0, kKeep, ""},
        {"insert equal key", 0, 3, form("ABC  EUEDV"), 3, 0, kKeep, ""},
        {"insert a prefix", 0, 3, form("AB"), 4, 0, kKeep, ""},
        {"insert below", 0, 3, form("ABC  AFFAW"), 5, 0, kKeep, ""},
        {"insert high byte", 0, 3, form("\xC0X"), 6, 0, kKeep, ""},
        {"insert a key without NUL", 0, 3, "ZZZ", 7, 0, kKeep, ""},
        {"close keeps it on disk", 0, 2, "", 0, 0, kKeep, ""},
        {"lookups on a closed slot", 0, 61, form("AB"), 0, -1, kKeep, ""},
        {"reopen", 0, 1, path, 0, 0, kKeep, ""},
        {"61 exact: first of equal keys", 0, 61, form("ABC  EUEDV"), 0, 0, 1, ""},
        {"70 exact", 0, 70, form("ABCD EUEDN", 40), 0, 0, 2, ""},
        {"61 a prefix is not the key", 0, 61, form("ABC"), 0, -1, 0, ""},
        {"70 none", 0, 70, form("XYZ", 40), 5, -1, 5, ""},
        {"70 key without NUL", 0, 70, "ZZZ", 0, 0, 7, ""},
        {"71 ident field without NUL", 0, 71, ident_field, 0, 0, 5, "ABC  AFFAW"},
        {"72 next", 0, 72, "", 0, 0, 1, "ABC  EUEDV"},
        {"72 equal keys in insertion order", 0, 72, "", 0, 0, 3, "ABC  EUEDV"},
        {"72 longer ident", 0, 72, "", 0, 0, 2, "ABCD EUEDN"},
        {"72 letters below high bytes", 0, 72, "", 0, 0, 7, "ZZZ"},
        {"72 high byte last", 0, 72, "", 0, 0, 6, "\xC0X"},
        {"72 next after last", 0, 72, "", 9, -1, 9, ""},
        {"71 the prefix key itself", 0, 71, form("AB", 40), 0, 0, 4, "AB"},
        {"71 above every key", 0, 71, form("\xFF", 40), 0, -1, kKeep, ""},
        {"unknown operation", 0, 99, "", 0, -1, kKeep, ""},
        {"slot out of range", 4, 1, path, 0, -1, kKeep, ""},
        {"close", 0, 2, "", 0, 0, kKeep, ""},
    };
    IndexHandler handler(inst);
    for (const Step& s : steps) {
        std::string key = s.key;
        const std::string passed = key;
        std::int32_t recno = s.recno_in;
        EXPECT_EQ(handler.call(s.slot, s.op, key, recno), s.result) << s.note;
        EXPECT_EQ(recno, s.recno_out == kKeep ? s.recno_in : s.recno_out) << s.note;
        if ((s.op == 71 || s.op == 72) && s.result >= 0) {
            EXPECT_EQ(index_key(key), s.found_key) << s.note;
            EXPECT_GE(key.size(), passed.size()) << s.note;
        } else if (s.op != 72) {
            EXPECT_EQ(key, passed) << s.note; // left as passed
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "NAVDB/WPT.IND"));
}

TEST_F(IndexHandlerTest, FoundKeyIsWrittenOverTheBufferStart) {
    IndexHandler h{fs::Installation(dir_)};
    h.open(0, "NAVDB\\map.ind");
    h.empty(0);
    h.insert(0, form("EURLOEGLL"), 10);
    std::string buffer = form("EUR", 40);
    std::int32_t recno = 0;
    ASSERT_EQ(h.first_not_below(0, buffer, recno), 0);
    EXPECT_EQ(recno, 10);
    EXPECT_EQ(buffer, std::string("EURLOEGLL") + '\0' + std::string(34, ' '));
    std::string small = "E";
    ASSERT_EQ(h.first_not_below(0, small, recno), 0);
    EXPECT_EQ(small, std::string("EURLOEGLL") + '\0'); // grows to hold key and NUL
}

TEST_F(IndexHandlerTest, OpenOnAnOpenSlotTakesTheNewFileAndKeepsTheOld) {
    IndexHandler h{fs::Installation(dir_)};
    std::int32_t recno = 0;
    ASSERT_EQ(h.open(1, "NAVDB\\awy.ind"), 0);
    h.empty(1);
    h.insert(1, form("UL9"), 42);
    ASSERT_EQ(h.open(1, "NAVDB\\uawy.ind"), 0); // the slot now holds the user index
    EXPECT_EQ(h.lookup_record(1, form("UL9"), recno), -1);
    EXPECT_EQ(recno, 0);
    EXPECT_EQ(h.size(1), 0u);
    ASSERT_EQ(h.open(1, "navdb\\AWY.IND"), 0);
    EXPECT_EQ(h.lookup_record(1, form("UL9"), recno), 0);
    EXPECT_EQ(recno, 42);
    h.close(1);
    // A reader that opens a missing index and closes it creates no file.
    h.open(2, "NAVDB\\uwpt.ind");
    h.close(2);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "NAVDB/uwpt.ind"));
}

TEST_F(IndexHandlerTest, FourSlotsAtOnceAndTheDestructorKeepsThem) {
    {
        IndexHandler h{fs::Installation(dir_)};
        const char* names[] = {"nav.ind", "wpt.ind", "map.ind", "nat.ind"};
        for (int slot = 0; slot < 4; ++slot) {
            ASSERT_EQ(h.open(slot, std::string("NAVDB\\") + names[slot]), 0);
            h.empty(slot);
            for (int r = 1; r <= 3; ++r) h.insert(slot, form(std::to_string(slot * 10 + r)), r);
        }
        EXPECT_EQ(h.size(3), 3u);
    } // not closed: the handler keeps every changed index when it goes
    IndexHandler h{fs::Installation(dir_)};
    std::int32_t recno = 0;
    h.open(0, "NAVDB\\map.ind");
    EXPECT_EQ(h.lookup(0, form("23"), recno), 0);
    EXPECT_EQ(recno, 3);
    EXPECT_EQ(h.lookup(0, form("13"), recno), -1);
}

TEST_F(IndexHandlerTest, AFileThatIsNoIndexOpensEmptyAndAFailedCloseIsReported) {
    std::ofstream(dir_ / "NAVDB/fir.ind") << "not an index";
    IndexHandler h{fs::Installation(dir_)};
    std::int32_t recno = 0;
    EXPECT_EQ(h.open(0, "NAVDB\\fir.ind"), -1);
    EXPECT_EQ(h.lookup_record(0, form("EGTT"), recno), -1);
    EXPECT_EQ(h.open(0, "NoFolder\\fir.ind"), 0);
    h.empty(0);
    h.insert(0, form("EGTT"), 1);
    EXPECT_EQ(h.close(0), -1); // the folder is missing: the write fails and says so

    // Next without a current entry continues after the key passed.
    h.open(0, "NAVDB\\def.ind");
    h.empty(0);
    for (const char* k : {"EDDF", "EGLL", "EGLL", "LFPG"}) h.insert(0, form(k), 1);
    std::string key = form("EGLL", 40);
    EXPECT_EQ(h.next(0, key, recno), 0);
    EXPECT_EQ(index_key(key), "LFPG");
}

// An index read once is kept; what changes its file afterwards is seen at the next open.
TEST_F(IndexHandlerTest, AKeptIndexFollowsItsFile) {
    IndexHandler h{fs::Installation(dir_)};
    IndexHandler other{fs::Installation(dir_)};
    ASSERT_EQ(Write_Keys(h, {"EDDF", "EGLL"}), 0);
    std::int32_t recno = 0;
    ASSERT_EQ(h.open(0, "NAVDB\\awpt.ind"), 0);
    ASSERT_EQ(h.open(1, "NAVDB\\awpt.ind"), 0);
    // A slot that changes the index it shares changes only its own copy until it closes.
    h.insert(1, form("LFPG"), 9);
    EXPECT_EQ(h.lookup_record(0, form("LFPG"), recno), -1);
    EXPECT_EQ(h.lookup_record(1, form("LFPG"), recno), 0);
    EXPECT_EQ(h.close(1), 0);
    EXPECT_EQ(h.open(0, "NAVDB\\awpt.ind"), 0);
    EXPECT_EQ(h.lookup_record(0, form("LFPG"), recno), 0);
    EXPECT_EQ(recno, 9);
    h.close(0);

    // Rewritten by another handler, through a rename.
    ASSERT_EQ(Write_Keys(other, {"KBOS"}), 0);
    EXPECT_EQ(h.open(0, "NAVDB\\awpt.ind"), 0);
    EXPECT_EQ(h.size(0), 1u);
    EXPECT_EQ(h.lookup_record(0, form("KBOS"), recno), 0);
    h.close(0);

    // Damaged in place: it no longer opens as an index, and then it is gone.
    std::ofstream(dir_ / "NAVDB/awpt.ind", std::ios::binary | std::ios::trunc) << "damaged";
    EXPECT_EQ(h.open(0, "NAVDB\\awpt.ind"), -1);
    EXPECT_EQ(h.size(0), 0u);
    std::filesystem::remove(dir_ / "NAVDB/awpt.ind");
    EXPECT_EQ(h.open(0, "NAVDB\\awpt.ind"), 0);
    EXPECT_EQ(h.size(0), 0u);
}

// What a slot holds keeps its owner while the index stands, in every slot and at every open,
// and gets a new one with any change: an insert (also into an index no one else holds), an
// emptying, a rewrite by another handler.
TEST_F(IndexHandlerTest, ContentsKeepTheirOwnerUntilTheIndexChanges) {
    IndexHandler h{fs::Installation(dir_)};
    IndexHandler other{fs::Installation(dir_)};
    const auto same = [](const std::shared_ptr<const void>& a,
                         const std::shared_ptr<const void>& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    };
    EXPECT_EQ(h.contents(0), nullptr); // closed
    // Missing: opens empty, and an insert into it is a change, also when the one who asked
    // keeps what it was given only weakly (the slot then holds it alone).
    ASSERT_EQ(h.open(0, "NAVDB\\map.ind"), 0);
    const std::weak_ptr<const void> missing = h.contents(0);
    ASSERT_FALSE(missing.expired());
    h.insert(0, form("EUR1"), 1);
    const auto inserted = h.contents(0);
    EXPECT_TRUE(missing.expired() || !same(missing.lock(), inserted));
    EXPECT_TRUE(same(inserted, h.contents(0)));
    ASSERT_EQ(h.close(0), 0);

    ASSERT_EQ(h.open(0, "NAVDB\\map.ind"), 0);
    const auto read = h.contents(0);
    h.close(0);
    for (int slot : {0, 3}) {
        ASSERT_EQ(h.open(slot, "NAVDB\\map.ind"), 0);
        EXPECT_TRUE(same(read, h.contents(slot))) << slot;
        h.close(slot);
    }
    ASSERT_EQ(h.open(1, "NAVDB\\map.ind"), 0);
    h.insert(1, form("EUR2"), 2);
    EXPECT_FALSE(same(read, h.contents(1)));
    h.empty(1);
    const auto emptied = h.contents(1);
    EXPECT_FALSE(same(read, emptied));
    h.insert(1, form("EUR3"), 3);
    EXPECT_FALSE(same(emptied, h.contents(1)));
    ASSERT_EQ(h.close(1), 0);

    ASSERT_EQ(h.open(0, "NAVDB\\map.ind"), 0);
    const auto written = h.contents(0);
    EXPECT_FALSE(same(read, written));
    h.close(0);
    other.open(0, "NAVDB\\map.ind");
    other.insert(0, form("EUR4"), 4);
    ASSERT_EQ(other.close(0), 0);
    ASSERT_EQ(h.open(0, "NAVDB\\map.ind"), 0);
    EXPECT_FALSE(same(written, h.contents(0)));
    EXPECT_EQ(h.size(0), 2u);
    h.close(0);
}

// Keys short and long around the widths the search rows hold whole (bytes of 128 and more
// among them): exact lookups and the first key not below find what a sorted list finds.
TEST_F(IndexHandlerTest, SearchesFindWhatASortedListFinds) {
    // The longest key, and the first bytes most keys share: wide keys that tie on the bytes the
    // search compares first, at and around that width, as the airway point keys do.
    const struct {
        std::size_t longest;
        std::string_view start;
        // A key of this many bytes among them (0: none): one that would make the rows mostly
        // padding, so that none are made.
        std::size_t one_long = 0;
        // Keys in the index: none, one, and around the 8 search rows of a cache line and the
        // 16 slots of the smallest hash.
        int count = 3000;
    } cases[] = {{3, "", 0, 0},
                 {3, "", 0, 1},
                 {9, "", 0, 7},
                 {9, "", 0, 8},
                 {17, "", 0, 9},
                 {17, "", 0, 64},
                 {5, "", 0, 65},
                 {20, "", 0, 513},
                 {5, "ABZ"},
                 {8, "ABZABZAB"},
                 {12, "ABZABZA"},
                 {12, "ABZABZAB"},
                 {12, "ABZABZABA"},
                 {20, "ABZABZAB\xC4ZABZABZ"},
                 {20, "ABZABZAB\xC4ZABZABZA"},
                 {20, "ABZABZAB\xC4ZABZAB"},
                 {16, "ABZABZAB\xC4ZABZABZ"},
                 {16, "ABZABZAB\xC4ZABZABZA"},
                 {14, "ABZABZAB\xC4ZAB"},
                 {9, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"},
                 {18, "\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF"},
                 {3, ""},
                 {3, "", 100000},
                 {20, "ABZAB", 100000},
                 {4, ""},
                 {6, ""},
                 {12, ""},
                 {13, ""},
                 {30, ""},
                 {25, "ABZAB"},
                 {40, "ABZABZAB\xC4ZAB"},
                 {40, "ABZABZAB\xC4ZA"},
                 {40, "ABZABZAB\xC4ZABA"},
                 {14, "ABZABZAB\xC4ZA"}};
    for (const auto& tc : cases) {
        const std::size_t longest = tc.longest;
        IndexHandler h{fs::Installation(dir_)};
        h.open(0, "NAVDB\\test.ind");
        h.empty(0);
        std::uint32_t x = 7;
        const auto random_key = [&](std::size_t most) {
            x = x * 1664525u + 1013904223u;
            std::string k(1 + (x >> 8) % most, 'A');
            for (char& c : k) {
                x = x * 1664525u + 1013904223u;
                c = "AB\xC4Z"[(x >> 12) % 4];
            }
            // Three keys in four begin with the case's first bytes.
            x = x * 1664525u + 1013904223u;
            if ((x >> 20) % 4 != 0) k.replace(0, std::min(k.size(), tc.start.size()), tc.start);
            return k;
        };
        std::vector<std::pair<std::string, int>> sorted;
        for (int n = 1; n <= tc.count; ++n) {
            const std::string k =
                n == 1000 && tc.one_long > 0 ? std::string(tc.one_long, 'B') : random_key(longest);
            h.insert(0, form(k), n);
            sorted.emplace_back(k, n);
        }
        // Unsigned bytes, equal keys in the order inserted.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            return std::lexicographical_compare(
                a.first.begin(), a.first.end(), b.first.begin(), b.first.end(), [](char p, char q) {
                    return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
                });
        });
        const auto below = [](const std::pair<std::string, int>& e, const std::string& k) {
            return std::lexicographical_compare(
                e.first.begin(), e.first.end(), k.begin(), k.end(), [](char p, char q) {
                    return static_cast<unsigned char>(p) < static_cast<unsigned char>(q);
                });
        };
        // Random probes; stored keys; stored keys one byte shorter, one longer, and with their
        // last byte changed.
        // Below and above every key, and the first and last key.
        std::vector<std::string> probes = {"", "\x01", std::string(longest + 2, '\xFF')};
        if (!sorted.empty()) {
            probes.push_back(sorted.front().first);
            probes.push_back(sorted.back().first);
            probes.push_back(sorted.back().first + "A");
        }
        for (int i = 0; i < 3000 && !sorted.empty(); ++i) {
            probes.push_back(random_key(longest + 2));
            std::string k = sorted[static_cast<std::size_t>(i * 7) % sorted.size()].first;
            probes.push_back(k);
            probes.push_back(k + "A");
            probes.push_back(k.substr(0, k.size() - 1));
            k.back() = k.back() == 'Z' ? 'B' : 'Z';
            probes.push_back(k);
        }
        if (tc.one_long > 0) {
            probes.push_back(std::string(tc.one_long, 'B'));
            probes.push_back(std::string(tc.one_long - 1, 'B'));
        }
        const auto check_first_not_below = [&](const std::string& probe) {
            const auto it = std::lower_bound(sorted.begin(), sorted.end(), probe, below);
            std::string buffer = form(probe);
            std::int32_t recno = kKeep;
            const int first = h.first_not_below(0, buffer, recno);
            if (it == sorted.end()) {
                EXPECT_EQ(first, -1) << probe;
            } else {
                EXPECT_EQ(first, 0) << probe;
                EXPECT_EQ(index_key(buffer), it->first) << probe;
                EXPECT_EQ(recno, it->second) << probe;
            }
        };
        // Range searches alone first: the first few are made before the search rows exist,
        // the ones after them with the rows.
        for (std::size_t i = 0; i < std::min<std::size_t>(64, probes.size()); ++i)
            check_first_not_below(probes[i]);
        for (const std::string& probe : probes) {
            const auto it = std::lower_bound(sorted.begin(), sorted.end(), probe, below);
            std::int32_t recno = kKeep;
            const int exact = h.lookup_record(0, form(probe), recno);
            if (it != sorted.end() && it->first == probe) {
                EXPECT_EQ(exact, 0) << probe;
                EXPECT_EQ(recno, it->second) << probe;
            } else {
                EXPECT_EQ(exact, -1) << probe;
            }
            check_first_not_below(probe);
        }
        h.close(0);
    }
}

// An index file made elsewhere may hold keys with NULs in them. A lookup's key ends at its NUL,
// so such a key is never the key looked up, though it begins with it: at every width of key the
// search compares whole, and above it.
TEST_F(IndexHandlerTest, AKeyWithANulInItIsNotTheKeyBeforeTheNul) {
    const struct {
        std::string stored; // the key with a NUL, record 1; "Q", record 2, beside it
        std::string probe;
    } cases[] = {{std::string("AB\0", 3), "AB"},
                 {std::string("ABCDEFG\0", 8), "ABCDEFG"},
                 {std::string("ABCDEFG\0X", 9), "ABCDEFG"},
                 {std::string("ABCDEFGHIJ\0\0", 12), "ABCDEFGHIJ"},
                 {std::string("ABCDEFGHIJKLMNO\0", 16), "ABCDEFGHIJKLMNO"},
                 {std::string("ABCDEFGHIJKLMNOPQRS\0", 20), "ABCDEFGHIJKLMNOPQRS"}};
    for (const auto& tc : cases) {
        std::string file = "TRVNIDX1";
        const auto put = [&file](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        };
        put(2);
        for (const auto& [key, recno] :
             {std::pair{tc.stored, 1u}, std::pair{std::string("Q"), 2u}}) {
            put(recno);
            put(static_cast<std::uint32_t>(key.size()));
            file += key;
        }
        std::ofstream(dir_ / "NAVDB/nul.ind", std::ios::binary | std::ios::trunc) << file;
        IndexHandler h{fs::Installation(dir_)};
        ASSERT_EQ(h.open(0, "NAVDB\\nul.ind"), 0) << tc.probe;
        std::int32_t recno = kKeep;
        EXPECT_EQ(h.lookup_record(0, form(tc.probe), recno), -1) << tc.probe;
        EXPECT_EQ(recno, kKeep) << tc.probe;
        // The range search finds it, as the first key not below.
        std::string buffer = form(tc.probe);
        ASSERT_EQ(h.first_not_below(0, buffer, recno), 0) << tc.probe;
        EXPECT_EQ(buffer.substr(0, tc.stored.size()), tc.stored) << tc.probe;
        EXPECT_EQ(recno, 1) << tc.probe;
        h.close(0);
    }
}

// Within a hold an index is looked at on disk at its first open only: a rewrite by another
// handler shows after the hold, one by the handler itself at once.
TEST_F(IndexHandlerTest, AHeldIndexIsLookedAtOncePerHold) {
    IndexHandler h{fs::Installation(dir_)};
    IndexHandler other{fs::Installation(dir_)};
    ASSERT_EQ(Write_Keys(other, {"EDDF", "EGLL"}), 0);
    const auto size_now = [&] {
        h.open(0, "navdb\\AWPT.IND");
        const std::size_t n = h.size(0);
        h.close(0);
        return n;
    };
    {
        const IndexHandler::Hold hold(h);
        EXPECT_EQ(size_now(), 2u);
        ASSERT_EQ(Write_Keys(other, {"KBOS"}), 0);
        EXPECT_EQ(size_now(), 2u);
        {
            const IndexHandler::Hold inner(h);
            EXPECT_EQ(size_now(), 2u);
        }
        ASSERT_EQ(Write_Keys(h, {"LFPG", "LIRF", "LEMD"}), 0);
        EXPECT_EQ(size_now(), 3u);
        ASSERT_EQ(Write_Keys(other, {"KJFK"}), 0);
        EXPECT_EQ(size_now(), 3u);
    }
    EXPECT_EQ(size_now(), 1u);
    std::int32_t recno = 0;
    h.open(0, "NAVDB\\awpt.ind");
    EXPECT_EQ(h.lookup_record(0, form("KJFK"), recno), 0);
    h.close(0);
}

// A resumed hold goes on taking the indexes as its last one found them; one that another hold
// came after, or a resumption of no hold, looks at them again.
TEST_F(IndexHandlerTest, AResumedHoldKeepsWhatItsLastHoldFound) {
    IndexHandler h{fs::Installation(dir_)};
    IndexHandler other{fs::Installation(dir_)};
    const auto size_now = [&] {
        h.open(0, "NAVDB\\awpt.ind");
        const std::size_t n = h.size(0);
        h.close(0);
        return n;
    };
    ASSERT_EQ(Write_Keys(other, {"EDDF", "EGLL"}), 0);
    std::uint64_t id = 0;
    {
        const IndexHandler::Hold hold(h, 0);
        EXPECT_EQ(size_now(), 2u);
        id = h.last_hold();
        EXPECT_NE(id, 0u);
    }
    ASSERT_EQ(Write_Keys(other, {"KBOS"}), 0);
    {
        const IndexHandler::Hold resumed(h, id);
        EXPECT_EQ(h.last_hold(), id);
        EXPECT_EQ(size_now(), 2u); // as the last hold found it
    }
    {
        const IndexHandler::Hold another(h);
        EXPECT_EQ(size_now(), 1u);
    }
    ASSERT_EQ(Write_Keys(other, {"LFPG", "LIRF", "LEMD"}), 0);
    {
        const IndexHandler::Hold late(h, id); // another hold came since
        EXPECT_NE(h.last_hold(), id);
        EXPECT_EQ(size_now(), 3u);
    }
}

} // namespace
} // namespace platform::request
