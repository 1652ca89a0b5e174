/*
 * Keeps the settings as a list in which a new value replaces the key's old entry, and fills that
 * list from a control file. The file is cut into pieces, each piece into a key word and the text
 * after it, and the text is stored with the upper-case flag the key already had. Only one read is
 * ever tried, and lookups made before it give empty text.
 */
#include "plotter/app/ctl_store.h"

#include <algorithm>

#include "platform/ui/host.h"
#include "plotter/app/string_utils.h"
#include "plotter/text_words.h"

namespace plotter {
namespace {

constexpr std::size_t kPieceLength = 99;

} // namespace

std::vector<std::string> ControlFilePieces(std::string_view data) {
    std::vector<std::string> pieces;
    std::size_t pos = 0;
    while (pos < data.size()) {
        std::size_t end = pos;
        while (end < data.size() && end - pos < kPieceLength) {
            if (data[end++] == '\n') break;
        }
        std::string_view piece = data.substr(pos, end - pos);
        // Text after a NUL is dropped, but `pos` still moves past it. A line of 149 characters and
        // its line feed gives pieces of 99 and 51, and the second is read as a line of its own.
        pieces.emplace_back(piece.substr(0, std::min(piece.find('\0'), piece.size())));
        pos = end;
    }
    return pieces;
}

void CtlStore::CtlSet(std::string_view key, std::string_view value, bool upper) {
    CtlData entry{UpperText(key), upper ? UpperText(value) : std::string(value),
                  static_cast<std::uint8_t>(upper ? 1 : 0)};
    // The new entry is built first, since `key` or `value` may point into the one erased here.
    std::erase_if(entries_, [&](const CtlData& e) { return e.key == entry.key; });
    entries_.push_back(std::move(entry));
}

bool CtlStore::ReadControlFile(const platform::fs::Installation& work, std::string_view path,
                               bool report_failure) {
    if (file_read_) return false;
    // Set before the file is opened, so a failed try also counts: later lookups then give the
    // defaults, and the lookup in the loop below passes before_read.
    file_read_ = true;
    std::string data;
    if (!work.file_exists(path) || !work.read_file(path, data)) {
        if (!open_failure_reported_) {
            open_failure_reported_ = true;
            if (report_failure)
                host_.MsgBoxTitled(std::string(path), ui::vbOKOnly, "CAN'T OPEN CONTROL FILE:");
        }
        return false;
    }
    for (std::string piece : ControlFilePieces(data)) {
        if (piece.empty()) continue;
        // Only a sign in the very first column makes a comment, not one after blanks.
        const bool comment = piece[0] == ';' || piece[0] == '#';
        TrimRight(piece);
        TrimLeft(piece);
        if (comment) continue;
        const std::string key = UpperText(SplitFirstWord(piece));
        // Stays false for a key without an entry, whose value then keeps its case. When a key
        // comes twice, the later line wins.
        bool upper = false;
        CtlLookupWithFlag(key, upper);
        CtlSet(key, piece, upper);
    }
    return true;
}

bool CtlStore::before_read(std::string_view key) {
    if (file_read_) return false;
    if (!early_lookup_reported_) {
        early_lookup_reported_ = true;
        host_.MsgBoxTitled(std::string(key), ui::vbOKOnly, "LOOKUP() BEFORE READ():");
    }
    return true;
}

const CtlData* CtlStore::find(std::string_view key) const {
    const std::string k = UpperText(key);
    for (const CtlData& e : entries_)
        if (e.key == k) return &e;
    return nullptr;
}

std::string CtlStore::CtlLookup(std::string_view key) {
    if (before_read(key)) return {};
    const CtlData* e = find(key);
    return e ? e->value : std::string();
}

std::string CtlStore::CtlLookupWithFlag(std::string_view key, bool& flag) {
    if (before_read(key)) return {};
    const CtlData* e = find(key);
    if (!e) return {};
    flag = e->upper != 0;
    return e->value;
}

} // namespace plotter
