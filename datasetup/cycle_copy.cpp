#include "datasetup/cycle_copy.h"

#include <memory>

#include "platform/fs/atomic_writer.h"
#include "platform/fs/line_stream.h"
#include "platform/text/compare.h"
#include "shared/navdb/files.h"
#include "shared/navdb/records.h"

namespace datasetup {
namespace {

constexpr std::string_view kDirectNav = "dct\\dctnav.dat";
constexpr std::string_view kDirectAwy = "dct\\dctawy.dat";

// Appends the lines of a direct-segment file as whole records. A missing file adds nothing;
// one whose reading fails adds the lines before the failure, as a damaged file gives them.
bool append_direct_file(const platform::fs::Installation& inst, std::string_view dct_file,
                        std::size_t width, platform::fs::AtomicWriter& out) {
    platform::fs::LineStream in;
    if (!inst.file_exists(dct_file) || !in.open(inst.place(dct_file))) return true;
    std::string line, block;
    while (in.next(line)) {
        block += whole_record(std::move(line), width);
        block += "\r\n";
        if (block.size() >= (1 << 16)) {
            if (!out.write(block)) return false;
            block.clear();
        }
    }
    return out.write(block);
}

} // namespace

std::string whole_record(std::string line, std::size_t width) {
    line.resize(width, ' ');
    return line;
}

CycleCopy copy_cycle(const platform::fs::Installation& inst, const std::string& cycle_folder,
                     const std::vector<std::string>& names, bool append_direct,
                     bool delete_indexes) {
    namespace files = shared::navdb::files;
    CycleCopy result;
    if (!inst.folder_exists(cycle_folder)) {
        result.failed = cycle_folder;
        return result;
    }
    // Until every copy is whole nothing in NAVDB changes; the writers drop their copies.
    std::vector<std::unique_ptr<platform::fs::AtomicWriter>> copies;
    for (const std::string& name : names) {
        const std::string source = cycle_folder + "\\" + name;
        const auto target = platform::fs::is_plain_name(name)
                                ? inst.resolve_inside(files::Folder, name)
                                : std::nullopt;
        auto out = std::make_unique<platform::fs::AtomicWriter>();
        // NAVDB reached through a link out of the installation is not written.
        bool ok = target && inst.file_exists(source) && out->open(inst.place_of(*target)) &&
                  out->append_file(inst.place(source));
        if (ok && append_direct) {
            if (platform::text::equal_nocase(name, "nav.dat"))
                ok = append_direct_file(inst, kDirectNav, shared::navdb::NavRecord::Width, *out);
            else if (platform::text::equal_nocase(name, "awy.dat"))
                ok = append_direct_file(inst, kDirectAwy, shared::navdb::AirwayRecord::Width, *out);
        }
        if (!ok) {
            result.failed = source;
            return result;
        }
        copies.push_back(std::move(out));
    }
    if (delete_indexes)
        for (const std::string& ind : inst.list(files::Folder, "*.ind"))
            inst.delete_file(std::string(files::Folder) + "\\" + ind);
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (!copies[i]->commit()) {
            result.failed = std::string(files::Folder) + "\\" + names[i];
            return result;
        }
    result.ok = true;
    return result;
}

} // namespace datasetup
