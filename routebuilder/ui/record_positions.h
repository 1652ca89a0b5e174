// The positions of a record file's records in degrees, each read from its record once per
// reading of the file: the map's area walk meets the same records at every redraw. What is
// kept goes when a walk is over other bytes (the file was read again) or reads them the other
// way (encoded or plain); the values are those Field_Degrees gives, to the bit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shared/navdb/field.h"
#include "shared/navdb/record_file.h"

namespace routebuilder {

class Record_Positions {
public:
    struct Degrees {
        double lat, lon;
    };

    Record_Positions(shared::navdb::Field lat, shared::navdb::Field lon) : lat_(lat), lon_(lon) {}

    // Starts a walk over `file`: keeps what was read from the same bytes, read the same way.
    void use(const shared::navdb::RecordFile& file);
    // The position of record `recno` of that file; `record` (its text as read) is looked at
    // only the first time.
    Degrees at(std::int64_t recno, std::string_view record);
    // How many positions have been read from their records.
    std::size_t reads() const { return reads_; }

private:
    shared::navdb::Field lat_, lon_;
    // Held weakly: the bytes are the record cache's to keep or let go.
    std::weak_ptr<const std::string> bytes_;
    bool encoded_ = false;
    int length_ = 0;
    std::vector<Degrees> kept_;
    std::vector<unsigned char> known_;
    std::size_t reads_ = 0;
};

} // namespace routebuilder
