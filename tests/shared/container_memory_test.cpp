// A container entry of one very long line is exported and imported in pieces: no single
// allocation grows with the line. The program's operator new records the largest request made
// while a test watches.
#include "shared/container/container_reader.h"
#include "shared/container/container_writer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>

#include "tests/shared/navdb/temp_folder.h"

namespace {
std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};
} // namespace

void* operator new(std::size_t n) {
    if (watching.load(std::memory_order_relaxed)) {
        std::size_t seen = largest.load(std::memory_order_relaxed);
        while (n > seen && !largest.compare_exchange_weak(seen, n)) {
        }
    }
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
// The pair is malloc and free; the compiler cannot see that operator new is ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wunknown-warning-option"
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

namespace fsys = std::filesystem;
using namespace shared::container;

TEST(ContainerMemory, AVeryLongLineGoesThroughInPieces) {
    navdb_test::TempFolder tmp;
    const fsys::path from = tmp.path() / "from", to = tmp.path() / "to";
    fsys::create_directories(from / "Weather");
    fsys::create_directories(to / "Weather");
    constexpr std::size_t kLine = 24u << 20;
    {
        std::ofstream out(from / "Weather/ONE.TXT", std::ios::binary);
        const std::string block(1 << 20, 'w');
        for (std::size_t i = 0; i < kLine / block.size(); ++i) out << block;
        out << "\r\nshort\r\n";
    }
    const fsys::path container = tmp.path() / "BIG.XVX";
    const platform::fs::Installation inst(to);
    largest = 0;
    watching = true;
    const AppendResult appended =
        append_entry(platform::fs::Place::in_own_folder(container), "\\Weather\\ONE.TXT", 7,
                     platform::fs::Place::in_own_folder(from / "Weather/ONE.TXT"));
    const ImportReport r = import_container(inst, container);
    watching = false;
    ASSERT_EQ(appended, AppendResult::Appended);
    ASSERT_EQ(r.outcome, ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(fsys::file_size(to / "Weather/ONE.TXT"), kLine + 9);
    EXPECT_LT(largest.load(), std::size_t{1} << 20);
}

} // namespace
