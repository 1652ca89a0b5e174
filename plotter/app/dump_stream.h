// The debug dump: one text stream for the whole run, opened on DUMP.TXT only when the hidden
// switch is on. Until then everything written to it goes nowhere. Opening empties the file; the
// text is written beside it and put in its place when closed, so a link named DUMP.TXT is
// replaced, never followed.
#pragma once

#include <sstream>
#include <string_view>

#include "platform/fs/atomic_writer.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"

namespace plotter {

class DumpStream {
public:
    DumpStream() = default;
    DumpStream(const DumpStream&) = delete;
    DumpStream& operator=(const DumpStream&) = delete;
    ~DumpStream() { Close(); }

    // Starts `name` under the working folder afresh. False when it cannot be written there (the
    // stream then stays closed).
    bool Open(const platform::fs::Installation& work, std::string_view name);
    bool is_open() const { return file_.is_open(); }
    // Puts what was written in place of the file.
    void Close() {
        if (file_.is_open()) file_.commit();
    }

    template <class T> DumpStream& operator<<(const T& value) {
        if (!file_.is_open()) return *this;
        std::ostringstream text;
        text << value;
        file_.write(text.str());
        return *this;
    }

private:
    platform::fs::AtomicWriter file_;
};

} // namespace plotter
