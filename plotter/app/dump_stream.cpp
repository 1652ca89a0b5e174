#include "plotter/app/dump_stream.h"

#include <fcntl.h>

namespace plotter {

bool DumpStream::Open(const platform::fs::Installation& work, std::string_view name) {
    Close();
    // One open beneath the working folder: a link that leads out is refused by the open itself.
    const int fd = work.place(name).open(O_WRONLY | O_CREAT | O_TRUNC);
    if (fd < 0) return false;
    buf_ = std::make_unique<__gnu_cxx::stdio_filebuf<char>>(fd, std::ios::out | std::ios::binary);
    out_ = std::make_unique<std::ostream>(buf_.get());
    return true;
}

void DumpStream::Close() {
    if (out_) out_->flush();
    out_.reset();
    buf_.reset();
}

} // namespace plotter
