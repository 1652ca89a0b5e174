// metargen: writes made-up, well-formed METAR, short-TAF and long-TAF files for tests, the demo
// installation and the benchmarks.
//
//   metargen [--day YYYYMMDD] [--hours HH,HH,..] [--airports CSV] [--stations N] FOLDER
//
// For each hour (default 00,06,12,18 of the day 20261215) it writes FOLDER/YYYYMMDD.HHM, .HHS
// and .HHL: one record per station in the files' own form (a heading line, LF, the station
// and its report, LF and the continuation lines, then CR LF). The stations are the ICAO codes
// of the first column of CSV (lines starting with '#' and the header skipped), then N
// synthetic codes QAAA, QAAB, .. for large files. Every figure is derived from the station and
// the hour, so the output is the same on every run; nothing is taken from real reports.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/time/dates.h"

namespace {

int usage() {
    std::fputs("usage: metargen [--day YYYYMMDD] [--hours HH,HH,..] [--airports CSV] "
               "[--stations N] FOLDER\n",
               stderr);
    return 2;
}

std::uint32_t Hash(std::string_view s, int salt) {
    std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(salt);
    for (const char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// A figure in [lo, hi] of the station, the hour and the field.
int Pick(std::string_view station, int hour, int field, int lo, int hi) {
    return lo + static_cast<int>(Hash(station, hour * 31 + field) %
                                 static_cast<std::uint32_t>(hi - lo + 1));
}

std::string Two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

std::string Three(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", v);
    return b;
}

std::string Wind(std::string_view st, int hour, int field) {
    return Three(Pick(st, hour, field, 1, 36) * 10) + Two(Pick(st, hour, field + 1, 3, 28)) + "KT";
}

std::string Cloud(std::string_view st, int hour, int field) {
    static const char* const kCover[] = {"FEW", "SCT", "BKN", "OVC"};
    return std::string(kCover[Pick(st, hour, field, 0, 3)]) +
           Three(Pick(st, hour, field + 1, 5, 40));
}

std::string Temperature(int t) {
    return t < 0 ? "M" + Two(-t) : Two(t);
}

std::string Metar(std::string_view st, const std::string& dd, int hour) {
    const std::string time = dd + Two(hour) + "00Z";
    const int t = Pick(st, hour, 5, -9, 12);
    const int dew = t - Pick(st, hour, 6, 1, 7);
    const int vis = Pick(st, hour, 7, 0, 3) == 0 ? Pick(st, hour, 8, 3, 8) * 1000 : 9999;
    std::string r = "SA " + dd + Two(hour) + "00\n";
    r += std::string(st) + " " + time + " " + Wind(st, hour, 1) + " " + std::to_string(vis) + " " +
         Cloud(st, hour, 3) + " " + Temperature(t) + "/" + Temperature(dew) + " Q" +
         Two(Pick(st, hour, 9, 985, 1035) / 100) + Two(Pick(st, hour, 9, 985, 1035) % 100);
    r += "\n";
    r += Pick(st, hour, 10, 0, 1) ? "NOSIG" : "BECMG " + Wind(st, hour, 11);
    return r + "\r\n";
}

// Day and hour of `hour` hours after the start of day `dd` (the next day from hour 24 on).
std::string Stamp(const std::string& dd, const std::string& next_dd, int hour) {
    return (hour >= 24 ? next_dd : dd) + Two(hour % 24);
}

std::string Taf(std::string_view st, const std::string& dd, const std::string& next_dd, int hour,
                bool long_taf) {
    const int issue = (hour + 23) % 24;
    const std::string issued = dd + Two(issue) + "00";
    const auto at = [&](int h) { return Stamp(dd, next_dd, h); };
    std::string r = std::string(long_taf ? "FT " : "FC ") + issued + "\n";
    r += std::string(st) + " " + issued + "Z " + at(hour) + "/" + at(hour + (long_taf ? 30 : 9)) +
         " " + Wind(st, hour, 21) + " 9999 " + Cloud(st, hour, 23) + "\n";
    r += "TEMPO " + at(hour + 2) + "/" + at(hour + 6) + " " +
         std::to_string(Pick(st, hour, 25, 3, 6) * 1000) + " SHRA " + Cloud(st, hour, 26);
    if (long_taf) r += "\nBECMG " + at(hour + 12) + "/" + at(hour + 14) + " " + Wind(st, hour, 28);
    return r + "\r\n";
}

std::optional<std::vector<std::string>> Airports(const std::string& csv) {
    std::ifstream in(csv, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::string> out;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        const std::string code = line.substr(0, line.find(','));
        if (code.size() == 4) out.push_back(code);
    }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::string day = "20261215", csv;
    std::vector<int> hours = {0, 6, 12, 18};
    long synthetic = 0;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--day" && more) {
            day = argv[++i];
        } else if (a == "--airports" && more) {
            csv = argv[++i];
        } else if (a == "--stations" && more) {
            synthetic = std::strtol(argv[++i], nullptr, 10);
        } else if (a == "--hours" && more) {
            hours.clear();
            std::string list = argv[++i];
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                hours.push_back(std::atoi(list.substr(at, comma - at).c_str()));
                at = comma + 1;
            }
        } else if (folder.empty() && !a.starts_with("--")) {
            folder = a;
        } else {
            return usage();
        }
    }
    if (folder.empty() || day.size() != 8 || synthetic < 0 || synthetic > 26 * 26 * 26)
        return usage();
    for (int h : hours)
        if (h < 0 || h > 23) return usage();
    std::vector<std::string> stations;
    if (!csv.empty()) {
        const auto list = Airports(csv);
        if (!list) {
            std::fprintf(stderr, "metargen: cannot read %s\n", csv.c_str());
            return 1;
        }
        stations = *list;
    }
    for (long n = 0; n < synthetic; ++n) {
        std::string code = "Q";
        code += static_cast<char>('A' + n / 676);
        code += static_cast<char>('A' + n / 26 % 26);
        code += static_cast<char>('A' + n % 26);
        stations.push_back(code);
    }
    const std::string dd = day.substr(6, 2);
    const shared::CivilDate next = shared::Civil_From_Days(
        shared::Days_From_Civil(std::atoi(day.substr(0, 4).c_str()),
                                std::atoi(day.substr(4, 2).c_str()), std::atoi(dd.c_str())) +
        1);
    const std::string next_dd = Two(next.day);
    std::filesystem::create_directories(folder);
    for (const int h : hours) {
        const std::string base = folder + "/" + day + "." + Two(h);
        std::ofstream m(base + "M", std::ios::binary), s(base + "S", std::ios::binary),
            l(base + "L", std::ios::binary);
        for (const std::string& st : stations) {
            m << Metar(st, dd, h);
            s << Taf(st, dd, next_dd, h, false);
            l << Taf(st, dd, next_dd, h, true);
        }
        if (!m || !s || !l) {
            std::fprintf(stderr, "metargen: cannot write %s\n", base.c_str());
            return 1;
        }
        std::printf("%s\n", (base + "M").c_str());
    }
    return 0;
}
