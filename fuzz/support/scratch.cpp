/*
 * Backs the fuzz targets with real files on disk, held by one object that lives as long as the
 * process. A target lays out its files, runs the code under test on the folder, then calls
 * check_contained(). Files stay from one input to the next until fresh() is called, so it has to
 * come before the writes and copies of the same layout.
 */
#include "fuzz/support/scratch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fuzz {

namespace {

namespace stdfs = std::filesystem;

stdfs::path make_guard() {
    // mkdtemp replaces the six X's in this buffer, so tmpl holds the real folder name afterwards.
    std::string tmpl = (stdfs::temp_directory_path() / "travenor_fuzz_XXXXXX").string();
    if (::mkdtemp(tmpl.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    return tmpl;
}

} // namespace

// install_ is built from guard_, so guard_ must stay declared first in the class.
Scratch::Scratch() : guard_(make_guard()), install_(guard_ / "install") {
    stdfs::create_directories(install_.root());
}

// std::abort skips static destructors, so a failed check leaves the folder on disk.
Scratch::~Scratch() {
    std::error_code ec;
    stdfs::remove_all(guard_, ec);
}

const platform::fs::Installation& Scratch::fresh() {
    std::error_code ec;
    for (const auto& e : stdfs::directory_iterator(install_.root(), ec)) stdfs::remove_all(e, ec);
    // The shared settings file that makes the folder an installation the programs start on.
    std::ofstream(install_.root() / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
    return install_;
}

platform::fs::Path Scratch::write(std::string_view suite_path, std::string_view data) const {
    const platform::fs::Path p = install_.resolve(suite_path);
    std::error_code ec;
    stdfs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // A failed open also lands here, which covers a parent folder that could not be made.
    if (!out) {
        std::fprintf(stderr, "cannot write the input file %s\n", p.c_str());
        std::abort();
    }
    return p;
}

void Scratch::copy_source(std::string_view source, std::string_view suite_path) const {
    const stdfs::path from = stdfs::path(TRAVENOR_SOURCE_DIR) / source;
    const platform::fs::Path to = install_.resolve(suite_path);
    std::error_code ec;
    // A folder is created itself, a file only gets its parent: Schedule.sdl needs Flplan\Company.
    stdfs::create_directories(stdfs::is_directory(from) ? to : to.parent_path(), ec);
    stdfs::copy(from, to, stdfs::copy_options::recursive | stdfs::copy_options::overwrite_existing,
                ec);
    if (ec) {
        std::fprintf(stderr, "cannot copy %s: %s\n", from.c_str(), ec.message().c_str());
        std::abort();
    }
}

void Scratch::check_contained() const {
    std::error_code ec;
    for (const auto& e : stdfs::directory_iterator(guard_, ec)) {
        if (e.path() == install_.root()) continue;
        std::fprintf(stderr, "written outside the installation folder: %s\n", e.path().c_str());
        std::abort();
    }
}

Scratch& scratch() {
    // One per fuzz process: libFuzzer calls the target many times in the same process.
    static Scratch s;
    return s;
}

std::vector<std::string_view> split_parts(std::string_view data, std::size_t count) {
    static constexpr std::string_view kSeparator = "\n--8<--\n";
    std::vector<std::string_view> parts;
    // Stops at count - 1 cuts, so with count 2 a second separator stays inside the last part.
    // Fewer parts may come back, but at least one does, even for empty input. The parts are views
    // into the caller's bytes.
    while (parts.size() + 1 < count) {
        const std::size_t at = data.find(kSeparator);
        if (at == std::string_view::npos) break;
        parts.push_back(data.substr(0, at));
        data.remove_prefix(at + kSeparator.size());
    }
    parts.push_back(data);
    return parts;
}

} // namespace fuzz
