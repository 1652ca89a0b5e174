// The installation of a navigation cycle's files into NAVDB, all or nothing: the cycle
// activation and the first-run set-up both use it. Every file of the cycle folder is first
// copied beside its target under a hidden temporary name (no reader lists it as a record,
// index or cycle folder), the direct segments going onto the copies of nav.dat and awy.dat;
// only when every copy is whole are the old index files deleted and the copies renamed into
// place. A failed copy removes the copies and leaves NAVDB as it was.
#pragma once

#include <string>
#include <vector>

#include "platform/fs/paths.h"

namespace datasetup {

struct CycleCopy {
    bool ok = false;
    std::string failed; // the file or step that failed, as the suite names it
};

// Copies the files `names` of the cycle folder `cycle_folder` (a suite path) into NAVDB.
// With `append_direct` the lines of dct\dctnav.dat and dct\dctawy.dat go, as whole records,
// onto the copies of nav.dat and awy.dat, and only onto files this copy brought.
// `delete_indexes` deletes NAVDB\*.ind before the copies go into place.
CycleCopy copy_cycle(const platform::fs::Installation& inst, const std::string& cycle_folder,
                     const std::vector<std::string>& names, bool append_direct,
                     bool delete_indexes);

// A direct-segment line as a whole record of `width` characters: cut or padded with blanks.
std::string whole_record(std::string line, std::size_t width);

} // namespace datasetup
