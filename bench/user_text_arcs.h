// A USER.TXT of many ARC lines spread over the North Atlantic chart, in a folder of its own,
// for the benchmarks of the user overlay.
#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace bench_user_text {

namespace fs = std::filesystem;

// The process's largest resident size so far, in MB: run one benchmark alone (a filter) for the
// figure of that benchmark.
inline double PeakResidentMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

inline std::string Pos(int i) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "N%02d%02d.00/W%03d%02d.00", 40 + i % 20, i % 60, 10 + i % 60,
                  (i * 7) % 60);
    return buf;
}

inline std::string ArcLines(int count) {
    std::string s;
    for (int i = 0; i < count; ++i)
        s += "ARC " + Pos(i) + " " + std::to_string(20 + i % 200) + " 0 360\r\n";
    return s;
}

// A temporary folder with a USER.TXT of `count` arcs, written a while ago (a file of the
// moment is read again until its time has passed); removed with the folder object.
struct ArcsFolder {
    ArcsFolder(const std::string& tag, int count)
        : dir(fs::temp_directory_path() / (tag + std::to_string(::getpid()))),
          file(dir / "USER.TXT") {
        fs::create_directories(dir);
        std::ofstream(file, std::ios::binary) << ArcLines(count);
        fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ~ArcsFolder() { fs::remove_all(dir); }
    const fs::path dir, file;
};

} // namespace bench_user_text
