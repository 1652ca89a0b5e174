// A small hand-checked navigation database: ten nav records (three-letter and longer idents,
// a blank area, a point just south of the equator, areas that fail the organised-track
// filter), FIR and procedure runs that come back, two airways and a direct segment.
#pragma once

#include "shared/navdb/files.h"
#include "shared/navdb/record_writer.h"
#include "shared/navdb/records.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace navindex_test {

using namespace shared::navdb;

// Region and ident each go into two fields, the plain one and the one of the key, so the two
// cannot disagree. Longitude and variation are the same for all points, which leaves the arguments
// as the differences between records.
inline NavRecord fixture_point(std::string_view ident, std::string_view region, char cls,
                               std::string_view area, std::string_view lat) {
    auto r = blank_record<NavRecord>();
    r.set(NavRecord::Country, region);
    r.set(NavRecord::Ident, ident);
    r.set(NavRecord::Latitude, lat);
    r.set(NavRecord::Longitude, "-00100000");
    r.set(NavRecord::Variation, "00010");
    r.set(NavRecord::KeyRegion, region);
    r.set(NavRecord::KeyClass, std::string(1, cls));
    r.set(NavRecord::KeyIdent, ident);
    r.set(NavRecord::Area, area);
    return r;
}

// The order matters: the expected dumps refer to these records by position, counted from one. ABC
// appears twice, in EG and CY, so an index keyed by ident alone gets the same key with two record
// numbers.
inline std::vector<std::string> fixture_nav() {
    return {fixture_point("DVR", "EG", 'V', "EUR", "05116250").text(),
            fixture_point("ABC", "EG", 'E', "EUR", "05200000").text(),
            fixture_point("ABC", "CY", 'E', "CAN", "04900000").text(),
            fixture_point("ABCD", "K6", 'E', "USA", "04100000").text(),
            fixture_point("LAM", "EG", 'V', "EUR", "05164611").text(),
            fixture_point("5520N", "EG", 'E', "   ", "05500000").text(),
            fixture_point("SOU", "FA", 'E', "AFR", "-0012345").text(),
            fixture_point("DEEP", "SB", 'E', "LAM", "-0112345").text(),
            fixture_point("PACX", "RJ", 'E', "PAC", "03500000").text(),
            fixture_point("EURX", "EG", 'E', "eur", "05000000").text()};
}

// EGGX returns after EISN, so an index that listed each ident once would lose record 6, and one
// without runs would list all seven.
inline std::vector<std::string> fixture_fir() {
    const auto fir = [](std::string_view id, std::string_view kind) {
        auto r = blank_record<FirRecord>();
        r.set(FirRecord::Ident, id);
        r.set(FirRecord::Kind, kind);
        r.set(FirRecord::Latitude, "05500000");
        return r.text();
    };
    return {fir("EGGX", "B"), fir("EGGX", "B"), fir("EGGX", "B"), fir("EISN", "F"),
            fir("EISN", "F"), fir("EGGX", "U"), fir("CZQX", "B")};
}

// The third record changes the procedure name within the EGLL run, and EGLL returns after EIDW:
// the first must not start a new entry, the second must.
inline std::vector<std::string> fixture_def() {
    const auto leg = [](std::string_view airport, std::string_view name) {
        auto r = blank_record<ProcedureRecord>();
        r.set(ProcedureRecord::ShortName, name);
        r.set(ProcedureRecord::Airport, airport);
        return r.text();
    };
    return {leg("EGLL", "CPT5J"), leg("EGLL", "CPT5J"), leg("EGLL", "LAM2A"), leg("EIDW", "STU1A"),
            leg("EIDW", "STU1A"), leg("EGLL", "I27L"),  leg("KJFK", "DPK3")};
}

// The descriptors are padded to 25 characters each. They serve both as record contents and as
// expected keys, and a different length would shift the flags at the end of the RTI lines.
inline const std::string kAirwayA = "UL9  /EUR   : DVR  -LAM  ";
inline const std::string kAirwayB = "DCT / CAN   : ABC  -ABCD ";
inline const std::string kAirwayC = "UN14 /EUR   : LAM  -DVR  ";

// Two points to an airway, in flying order as the descriptor names them. The blank flags of UL9
// and DCT matter too: they have to come out as blanks in the RTI lines.
inline std::vector<std::string> fixture_awy() {
    const auto pt = [](std::string_view name, const std::string& desc, std::string_view key,
                       std::string_view level, std::string_view oneway) {
        auto r = blank_record<AirwayRecord>();
        r.set(shared::navdb::Field{1, 5}, name);
        // Cuts the ident out of the point key: "EG V DVR  " from character 5 on is "DVR  ". The
        // key must be at least five characters long, or substr throws.
        r.set(AirwayRecord::Ident, key.substr(5));
        r.set(AirwayRecord::Descriptor, desc);
        r.set(AirwayRecord::Key, key);
        r.set(AirwayRecord::Level, level);
        r.set(AirwayRecord::OneWay, oneway);
        return r.text();
    };
    return {
        pt("UL9", kAirwayA, "EG V DVR  ", "H", ""),   pt("UL9", kAirwayA, "EG V LAM  ", "H", ""),
        pt("DCT", kAirwayB, "CY E ABC  ", "", ""),    pt("DCT", kAirwayB, "K6 E ABCD ", "", ""),
        pt("UN14", kAirwayC, "EG V LAM  ", "L", "F"), pt("UN14", kAirwayC, "EG V DVR  ", "L", "F")};
}

// The RTI lines the airways give (without line ends).
inline std::vector<std::string> fixture_rti() {
    return {"EG V DVR  " + kAirwayA + "H I", "EG V LAM  " + kAirwayA + "H I",
            "CY E ABC  " + kAirwayB + "  D", "K6 E ABCD " + kAirwayB + "  D",
            "EG V LAM  " + kAirwayC + "LFI", "EG V DVR  " + kAirwayC + "LFI"};
}

// Takes the same record texts for both forms, so a plain and an encoded database differ in their
// storage and not in their contents. The folder must exist.
inline void write_records(const std::filesystem::path& path, const std::vector<std::string>& recs,
                          int width, bool encoded) {
    RecordWriter w(width, encoded);
    for (const auto& r : recs) w.add(r);
    w.write(platform::fs::Place::in_own_folder(path));
}

// Writes the record files into root/NAVDB.
inline void write_fixture_db(const std::filesystem::path& root, bool encoded) {
    const auto db = root / "NAVDB";
    // An existing folder is no error, so the function can be called again to restore the record
    // files; indexes from an earlier build stay where they are.
    std::filesystem::create_directories(db);
    // The shared settings file that makes the folder an installation.
    std::ofstream(root / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
    write_records(db / "nav.dat", fixture_nav(), NavRecord::Width, encoded);
    write_records(db / "fir.dat", fixture_fir(), FirRecord::Width, encoded);
    write_records(db / "def.dat", fixture_def(), ProcedureRecord::Width, encoded);
    write_records(db / "awy.dat", fixture_awy(), AirwayRecord::Width, encoded);
}

} // namespace navindex_test
