// The control store: the plotter's settings from ORTELIA.CTL, one ordered list of entries,
// each key at most once, looked up without regard to case. The start stores the defaults,
// reads the file once and completes a few keys; from then on the store is only read.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/paths.h"
#include "plotter/control_store.h"

namespace ui {
class Host;
}

namespace plotter {

struct CtlData {
    std::string key; // always upper case
    std::string value;
    // Set: every value stored under this key is turned into upper case.
    std::uint8_t upper = 0;
};

class CtlStore final : public ControlStore {
public:
    // The host shows the store's two messages (boxes without owner, with their own captions).
    explicit CtlStore(ui::Host& host) : host_(host) {}

    void CtlSet(std::string_view key, std::string_view value, bool upper);
    // Reads `path` (under the working folder `work`, or absolute) once. True when the file was
    // read to its end; false when it cannot be opened (the box only with `report_failure`) or
    // a read was already tried.
    bool ReadControlFile(const platform::fs::Installation& work, std::string_view path,
                         bool report_failure);
    // The value under the key, or the empty text. Before any read: the empty text and, the
    // first time, the "LOOKUP() BEFORE READ():" box.
    std::string CtlLookup(std::string_view key) override;
    // As CtlLookup; a key present also gives its entry's upper-case flag (an absent one leaves
    // `flag` alone).
    std::string CtlLookupWithFlag(std::string_view key, bool& flag);

    // For dumps and tests: the entry of the key, nullptr when none; no box, no read needed.
    const CtlData* find(std::string_view key) const;
    const std::vector<CtlData>& entries() const { return entries_; }
    bool file_read() const { return file_read_; }

private:
    bool before_read(std::string_view key);

    ui::Host& host_;
    std::vector<CtlData> entries_;
    bool file_read_ = false;
    bool open_failure_reported_ = false;
    bool early_lookup_reported_ = false;
};

// The pieces in which the reader takes the file: each a line through its line feed but at most
// 99 characters (the rest of a longer line is the next piece), ending at a NUL as a C text does.
std::vector<std::string> ControlFilePieces(std::string_view data);

} // namespace plotter
