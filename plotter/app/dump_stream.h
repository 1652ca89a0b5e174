// The debug dump: one text stream for the whole run, opened on DUMP.TXT only when the hidden
// switch is on. Until then everything written to it goes nowhere.
#pragma once

#include <fstream>
#include <string_view>

#include "platform/fs/paths.h"

namespace plotter {

class DumpStream {
public:
    // Opens `name` under the working folder for writing, emptying it. False when it cannot be
    // written there (the stream then stays closed).
    bool Open(const platform::fs::Installation& work, std::string_view name);
    bool is_open() const { return file_.is_open(); }
    void Close() { file_.close(); }

    template <class T> DumpStream& operator<<(const T& value) {
        if (file_.is_open()) file_ << value;
        return *this;
    }

private:
    std::ofstream file_;
};

} // namespace plotter
