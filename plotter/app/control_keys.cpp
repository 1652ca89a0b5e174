/*
 * Turns the scrambled key names back into text and gives the control store the settings the
 * plotter starts from. The defaults belong in the store before the control file is read, because
 * the read takes each key's upper-case flag from the entry already there. The yes/no queries go
 * through CtlLookup, so they see real values only once a read has been tried; before that they
 * work on empty text.
 */
#include "plotter/app/control_keys.h"

#include "plotter/app/ctl_store.h"
#include "plotter/text_numbers.h"

namespace plotter {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string DescrambleString(std::string_view stored) {
    std::string out;
    unsigned bits = 0; // the bits not yet given out, in the low `count` places
    int count = 0;
    for (std::size_t i = 0; i + 1 < stored.size(); i += 2) {
        const int high = HexDigit(stored[i]);
        const int low = HexDigit(stored[i + 1]);
        if (high < 0 || low < 0) break;
        const unsigned byte = static_cast<unsigned>(high * 16 + low) ^ kScrambleConstant;
        // Characters run across byte borders: the first byte gives one character and leaves 1 bit,
        // the second leaves 2, and the seventh completes two characters, so 7 bytes give 8.
        bits = (bits << 8) | byte;
        count += 8;
        while (count >= 7) {
            count -= 7;
            out += static_cast<char>((bits >> count) & 0x7F);
        }
        // At most 6 bits stay behind, so the shift by 8 above never loses any.
        bits &= (1u << count) - 1;
    }
    return out;
}

void StoreControlDefaults(CtlStore& store) {
    store.CtlSet("PS13Dir", "C:\\PS13\\", false);
    store.CtlSet("PS12Dir", "C:\\PS12\\", false);
    store.CtlSet("NatTrackDir", "C:\\ORTELIA", false);
    store.CtlSet("NatFileType", "HTML", true);
    store.CtlSet("InitialMap", "N5000/W03500  1000  Lambert", true);
    store.CtlSet(DescrambleString(kDumpKeyStored), "OFF", false);
    store.CtlSet(DescrambleString(kIntersectionKeyStored), "OFF", false);
    store.CtlSet("Distance", "NM", true);
    store.CtlSet("AutoRedraw", "0", true);
    store.CtlSet("ColorVideo", "1", true);
    store.CtlSet("ColorPrinter", "1", true);
    store.CtlSet("MessageLineFont", "", false);
    store.CtlSet("MapFont", "Arial", false);
    store.CtlSet("MapFontVideoSize", "7", true);
    store.CtlSet("MapFontPrinterSize", "6", true);
    store.CtlSet("RunMaximized", "1", true);
}

void AddFinalBackslash(CtlStore& store, std::string_view key) {
    const CtlData* e = store.find(key);
    if (!e || e->value.size() <= 1 || e->value.back() == '\\') return;
    // CtlSet erases the entry `e` points to and appends a new one, so `e` must not be used after
    // this.
    store.CtlSet(key, e->value + "\\", false);
}

bool IsDebugOptionOn(CtlStore& store) {
    const std::string value = store.CtlLookup(DescrambleString(kDumpKeyStored));
    return TextToInteger(value) == kDebugDumpNumber;
}

bool IsIntersectionTraceOn(CtlStore& store) {
    return store.CtlLookup(DescrambleString(kIntersectionKeyStored)) == "ON";
}

bool RunMaximizedOn(CtlStore& store) {
    return TextToInteger(store.CtlLookup("RunMaximized")) != 0;
}

} // namespace plotter
