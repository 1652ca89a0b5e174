// The airway network as the autorouter reads it: the airways through a waypoint (RTI records
// of the main and the user index) and the records of an airway (main or user file). A search
// asks for the same points and airways again and again; what was read is kept while the files
// stand unchanged on disk.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shared/uwx/uwx_file.h"

namespace routebuilder {

class Program;

namespace tracks {

struct AirwayRef {
    std::string descriptor; // RTI columns 11-35
    char level = ' ';       // RTI column 36
};

class MttNetwork {
public:
    explicit MttNetwork(Program& p) : p_(p) {}

    // The airways through a waypoint key, main index first, then the user index (searched
    // when uawpt.ind and RTI.dat exist); the last search key in `key`.
    const std::vector<AirwayRef>& airways_through(const std::string& waypoint_key);
    // The records of an airway, decoded as awy.dat is encoded, from its first record (one
    // earlier when that record ends a direct segment, never before record 1), while they carry
    // its key; empty when neither index knows it.
    const std::vector<std::string>& airway_records(const std::string& descriptor);
    // Whether awy.dat is stored encoded (-1) or plain (0).
    std::int16_t encoded();

private:
    // Drops what was kept when a file changed on disk since it was read.
    void check_files();

    Program& p_;
    bool checked_ = false;
    std::vector<std::optional<shared::uwx::FileStamp>> stamps_;
    std::optional<std::int16_t> encoded_;
    std::map<std::string, std::vector<AirwayRef>> points_;
    std::map<std::string, std::vector<std::string>> airways_;
};

} // namespace tracks
} // namespace routebuilder
