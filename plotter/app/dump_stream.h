// The debug dump: one text stream for the whole run, opened on DUMP.TXT only when the hidden
// switch is on. Until then everything written to it goes nowhere.
#pragma once

#include <ext/stdio_filebuf.h>

#include <memory>
#include <ostream>
#include <string_view>

#include "platform/fs/paths.h"

namespace plotter {

class DumpStream {
public:
    // Opens `name` under the working folder for writing, emptying it. False when it cannot be
    // written there (the stream then stays closed).
    bool Open(const platform::fs::Installation& work, std::string_view name);
    bool is_open() const { return out_ != nullptr; }
    void Close();

    template <class T> DumpStream& operator<<(const T& value) {
        if (out_) *out_ << value;
        return *this;
    }

private:
    std::unique_ptr<__gnu_cxx::stdio_filebuf<char>> buf_; // owns the descriptor
    std::unique_ptr<std::ostream> out_;
};

} // namespace plotter
