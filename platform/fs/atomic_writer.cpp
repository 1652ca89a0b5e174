/*
 * Streams data into a temporary beside the target and renames it into place. open() keeps a
 * descriptor of the parent folder, and the mode lookup, rename and cleanup go through it, so they
 * act in one folder even if its path changes meanwhile. A failed write or flush clears ok_, which
 * makes later writes and commit() fail too. abandon() resets the object so that it can be opened
 * again.
 */
#include "platform/fs/atomic_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/fs/door.h"
#include "platform/fs/stale_temporaries.h"

namespace platform::fs {

AtomicWriter::~AtomicWriter() {
    abandon();
}

bool AtomicWriter::open(const Place& target) {
    abandon();
    dir_ = target.open_parent(leaf_);
    if (dir_ < 0) return false;
    if (read_only_entry(dir_, leaf_)) {
        abandon();
        return false;
    }
    remove_stale_temporaries(dir_, target.native().parent_path());
    const int fd = make_temporary(dir_, leaf_, temp_);
    if (fd >= 0) file_ = ::fdopen(fd, "wb");
    if (file_ == nullptr) {
        // Without a stream nothing else owns the descriptor, so it is closed by hand.
        if (fd >= 0) ::close(fd);
        abandon();
        return false;
    }
    ok_ = true;
    return true;
}

bool AtomicWriter::write(std::string_view data) {
    if (!file_ || !ok_) return false;
    if (!data.empty() && std::fwrite(data.data(), 1, data.size(), file_) != data.size())
        ok_ = false;
    return ok_;
}

bool AtomicWriter::append_file(const Place& source) {
    if (!file_ || !ok_) return false;
    std::FILE* in = source.open_stream("rb");
    if (!in) return false;
    std::string buf(1 << 16, '\0');
    bool ok = true;
    std::size_t n = 0;
    while (ok && (n = std::fread(buf.data(), 1, buf.size(), in)) > 0)
        ok = write(std::string_view(buf.data(), n));
    // fread returns 0 at the end and on an error alike. After a read error ok_ stays set and the
    // copied bytes remain, so the caller must heed the result before commit().
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    return ok;
}

bool AtomicWriter::flush() {
    if (!file_ || !ok_) return false;
    if (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0) ok_ = false;
    return ok_;
}

bool AtomicWriter::commit() {
    if (!file_) return false;
    // Made read-only while it was written: kept as it is now.
    bool ok = ok_ && std::fflush(file_) == 0 && !read_only_entry(dir_, leaf_);
    struct stat st {};
    const mode_t mode =
        ::fstatat(dir_, leaf_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            ? (st.st_mode & 07777)
            : 0644;
    if (ok && ::fchmod(::fileno(file_), mode) != 0) ok = false;
    if (std::fclose(file_) != 0) ok = false;
    file_ = nullptr;
    note_change();
    if (ok && ::renameat(dir_, temp_.c_str(), dir_, leaf_.c_str()) != 0) ok = false;
    // Keeps the abandon() below from unlinking a name that the rename has used up.
    if (ok) temp_.clear();
    abandon();
    return ok;
}

void AtomicWriter::abandon() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temp_.empty() && dir_ >= 0) ::unlinkat(dir_, temp_.c_str(), 0);
    temp_.clear();
    if (dir_ >= 0) ::close(dir_);
    dir_ = -1;
    ok_ = false;
}

} // namespace platform::fs
