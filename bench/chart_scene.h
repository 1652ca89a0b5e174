// The chart of the drawing benchmarks: a data file spread over the North Atlantic chart and
// beyond it (5,000 fixes, 10,000 terrain points, 40 boundaries, 300 published routes) and the
// 13 tracks of a NAT message, as the screen and the printed page draw them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "plotter/context.h"
#include "plotter/data/dat_bytes.h"

namespace bench_chart {

using plotter::Le16Bytes;
using plotter::Le32Bytes;
using plotter::PackedCoordinateBytes;

// The chart data of the drawing benchmark, spread over the North Atlantic chart and beyond it.
inline std::string FullChartFile() {
    std::string sections[7];
    std::uint32_t counts[7] = {};
    for (int i = 0; i < 5000; ++i) {
        std::string name = "F";
        for (int k = i, j = 0; j < 4; ++j, k /= 26) name += static_cast<char>('A' + k % 26);
        sections[0] += name + static_cast<char>(i % 6) +
                       PackedCoordinateBytes(3000 + (i % 50) * 80) +
                       PackedCoordinateBytes(-8000 + (i / 50) * 160);
        ++counts[0];
    }
    for (int i = 0; i < 10000; ++i) {
        const double lat = 3000 + (i / 100) * 40, lon = -8000 + (i % 100) * 160;
        sections[6] += std::string(1, static_cast<char>(i % 100 == 0)) +
                       PackedCoordinateBytes(lat) + PackedCoordinateBytes(lon);
        ++counts[6];
    }
    for (int b = 0; b < 40; ++b) {
        sections[4] += static_cast<char>(50);
        for (int i = 0; i < 50; ++i)
            sections[4] += PackedCoordinateBytes(3500 + b * 75) +
                           PackedCoordinateBytes(-7000 + i * 250 + (i % 2) * 30);
        ++counts[4];
    }
    for (int r = 0; r < 300; ++r) {
        sections[5] += static_cast<char>(8);
        sections[5] += static_cast<char>((r % 8) | (r % 3 == 0 ? 0xC0 : 0x40));
        sections[5] += std::string("RT") + static_cast<char>('A' + r % 26) + "\0\0\0\0";
        for (int i = 0; i < 8; ++i) {
            const double lat = 3200 + (r % 30) * 100 + i * 30,
                         lon = -7500 + (r / 30) * 600 + i * 500;
            sections[5] += PackedCoordinateBytes(lat) + PackedCoordinateBytes(lon) +
                           Le16Bytes(900 + i) + PackedCoordinateBytes(lat - 15) +
                           PackedCoordinateBytes(lon - 250) + Le16Bytes(4000) + Le16Bytes(2700 + i);
        }
        ++counts[5];
    }
    std::string s = std::string("bench") + '\x1A';
    std::uint32_t offset = static_cast<std::uint32_t>(s.size() + 7 * 8);
    std::string body;
    for (int i = 0; i < 7; ++i) {
        s += Le32Bytes(counts[i] ? offset : 0) + Le32Bytes(counts[i]);
        offset += static_cast<std::uint32_t>(sections[i].size());
        body += sections[i];
    }
    return s + body;
}

// 13 tracks of whole-degree points, as a NAT message names them.
inline void AddTracks(plotter::Context& ctx) {
    for (int t = 0; t < 13; ++t) {
        std::string route;
        for (int lon = 10; lon <= 60; lon += 10)
            route += std::to_string(45 + t + lon / 20) + "/" + std::to_string(lon) + " ";
        // Seven westbound (A..G) and six eastbound (U..Z) tracks.
        const int slot = t < 7 ? t : 13 + t;
        ctx.tracks.Store(std::string(1, static_cast<char>('A' + slot)), slot >= 13, route);
    }
}

// The scene's data file written into a folder of its own under the temporary folder (named by
// `name` and the process), read through `ctx`, and the tracks added; the folder is returned for
// the benchmark to remove.
inline std::filesystem::path OpenScene(const std::string& name, plotter::Context& ctx) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "ORTELIA.DAT", std::ios::binary) << FullChartFile();
    ctx.dat.working_folder = [dir] { return std::optional<std::string>(dir.string()); };
    ctx.dat.SetDataFilePath("ORTELIA.DAT");
    AddTracks(ctx);
    return dir;
}

} // namespace bench_chart
