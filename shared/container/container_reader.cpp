#include "shared/container/container_reader.h"

#include <climits>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/fs/line_stream.h"
#include "platform/fs/stale_temporaries.h"
#include "platform/text/compare.h"
#include "shared/container/container_contents.h"
#include "shared/container/container_lines.h"
#include "shared/container/staged_files.h"

namespace shared::container {
namespace {

// Lines are read in pieces of this size, so a line of any length needs no more memory.
constexpr std::size_t kPiece = 1 << 16;
// What the temporary sibling a file is written to adds to its name.
constexpr std::size_t kTempExtra = platform::fs::kTemporaryNameExtra;

std::string at_line(long long n) {
    return "line " + std::to_string(n) + ": ";
}

// Whether the file system takes the name and the path of the temporary file written for it.
bool name_fits(const platform::fs::Path& target) {
    if (target.string().size() + kTempExtra >= PATH_MAX) return false;
    for (const auto& part : target)
        if (part.string().size() + kTempExtra > NAME_MAX) return false;
    return true;
}

// An existing file that may be run as a program (any execute bit set).
bool is_program_file(const platform::fs::Path& target) {
    struct stat st {};
    return ::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
}

// What the check pass found the import will do, in the container's order: the folders to make
// and the target of every file line.
struct Plan {
    std::vector<platform::fs::Place> folders; // folder lines, in order; none where it exists
    std::vector<platform::fs::Place> files;
    std::vector<std::string> targets; // each file's target as the suite names it
    // The file line of the export's list of contents, which is checked and not unpacked.
    std::size_t contents_file = static_cast<std::size_t>(-1);
};

// The entries against the export's list of contents (container_contents.h), when the container
// begins with one: each file entry is counted as it is read and compared when it ends.
class ContentsCheck {
public:
    // At a file line, `first` when it is the container's first.
    void file_line(std::string_view path, long long n, bool first) {
        first_ = first;
        named_ = first && names_contents(path);
        reading_ = false;
        counting_ = !first && rows_.has_value();
        path_ = std::string(path);
        line_ = n;
        count_ = {};
    }
    // A piece of a content line of the entry open; true when it shows the entry is the list.
    bool content(std::string_view piece, bool starts, bool more) {
        if (first_ && starts) {
            // The first entry's first line tells whether it is the list.
            first_ = false;
            reading_ = named_ || piece.substr(0, kContentsTitle.size()) == kContentsTitle;
            if (reading_) {
                if (more)
                    reader_.too_long();
                else
                    reader_.line(piece);
            }
            return reading_;
        }
        if (reading_) {
            if (starts && !more) reader_.line(piece);
            if (starts && more) reader_.too_long();
        } else if (counting_) {
            count_.add(piece, !more);
        }
        return false;
    }
    // The entry open ends (at the next file line or the end): empty when it agrees.
    std::string entry_end() {
        if (reading_ || named_) {
            reading_ = named_ = first_ = false;
            if (!reader_.ok()) return at_line(line_) + "the export's contents are damaged";
            rows_ = reader_.rows();
            return {};
        }
        first_ = false;
        if (!counting_) return {};
        counting_ = false;
        if (next_ >= rows_->size())
            return at_line(line_) + path_ + " is not in the export's contents";
        const ContentsRow& row = (*rows_)[next_++];
        if (row.path != path_)
            return at_line(line_) + path_ + " comes where the export's contents name " + row.path;
        const std::string diff = count_difference(count_, row.count);
        return diff.empty() ? diff : at_line(line_) + path_ + " " + diff;
    }
    // At the end of the container, after the last entry ended.
    std::string finish() const {
        if (!rows_ || next_ == rows_->size()) return {};
        return "cut short: the export's contents name " + std::to_string(rows_->size()) +
               " files, it holds " + std::to_string(next_);
    }

private:
    ContentsReader reader_;
    std::optional<std::vector<ContentsRow>> rows_;
    std::size_t next_ = 0;
    bool first_ = false, named_ = false, reading_ = false, counting_ = false;
    std::string path_;
    long long line_ = 0;
    EntryCount count_;
};

// `target` below the installation as the suite names it ("\Aircraft\A320-DEM-TVA.AIR", the
// names as on disk): what protection and ownership are judged on.
std::string target_text(const platform::fs::Place& target) {
    std::string out;
    for (const auto& part : target.relative())
        out += "\\" + platform::fs::suite_name(part.string());
    return out;
}

// The check pass: everything the write pass would fail on, short of the disk filling up.
// `in` is the container, opened and at its first line.
std::string check(platform::fs::ListingCache& cache, platform::fs::LineStream& in,
                  const EntryCheck& entry_check, Plan& plan) {
    const platform::fs::Installation& inst = cache.installation();
    // Written only along a path with no link on it: what was checked is what is written.
    auto place = [&inst](const platform::fs::Path& p) {
        return inst.place_of(p, platform::fs::Links::none);
    };
    std::set<std::string> made;                                     // folders the import makes
    std::map<std::string, bool> writable;                           // existing folders asked once
    std::map<std::string, std::pair<std::string, long long>> first; // target -> spelling, line
    std::string piece;
    bool more = false, line_start = true, any = false, in_file = false, first_content = false;
    std::string file_shown; // the file line's path whose content comes
    long long n = 0;
    auto is_folder = [&](const platform::fs::Path& p) {
        return made.count(p.string()) || platform::fs::folder_exists(p);
    };
    ContentsCheck contents;
    LineKind kind = LineKind::Content;
    while (in.next_piece(piece, kPiece, more)) {
        const bool starts = line_start;
        line_start = !more;
        if (!starts) {
            if (kind == LineKind::Content) contents.content(piece, false, more);
            continue;
        }
        ++n;
        any = true;
        kind = line_kind(piece);
        switch (kind) {
        case LineKind::Folder: {
            if (more) return at_line(n) + "name too long";
            const std::string shown(line_path(piece));
            if (entry_check) {
                const std::string why = entry_check(shown, true);
                if (!why.empty()) return at_line(n) + "folder " + shown + " " + why;
            }
            const auto target = entry_target(cache, line_path(piece), true);
            if (!target) return at_line(n) + "folder " + shown + " may not be used";
            if (is_folder(*target)) {
                plan.folders.emplace_back();
                break;
            }
            if (platform::fs::exists(*target)) return at_line(n) + "folder " + shown + " is a file";
            if (!name_fits(*target)) return at_line(n) + "name " + shown + " too long";
            // One level: the parent must be there, or be made by an earlier line.
            if (!is_folder(target->parent_path()))
                return at_line(n) + "folder " + shown + " has no parent";
            made.insert(target->string());
            cache.added(target->parent_path(), target->filename().string());
            plan.folders.push_back(place(*target));
            break;
        }
        case LineKind::File: {
            if (more) return at_line(n) + "name too long";
            const std::string shown(line_path(piece));
            if (std::string why = contents.entry_end(); !why.empty()) return why;
            contents.file_line(shown, n, plan.files.empty());
            if (entry_check) {
                const std::string why = entry_check(shown, false);
                if (!why.empty()) return at_line(n) + shown + " " + why;
            }
            const auto target = entry_target(cache, line_path(piece), false);
            if (!target) return at_line(n) + shown + " may not be written";
            if (!name_fits(*target)) return at_line(n) + "name " + shown + " too long";
            if (is_folder(*target)) return at_line(n) + shown + " is a folder";
            if (is_program_file(*target)) return at_line(n) + shown + " is a program";
            const platform::fs::Path folder = target->parent_path();
            if (!is_folder(folder)) return at_line(n) + "folder of " + shown + " missing";
            if (!made.count(folder.string())) {
                auto [it, fresh] = writable.try_emplace(folder.string(), false);
                if (fresh) it->second = ::access(folder.c_str(), W_OK | X_OK) == 0;
                if (!it->second) return at_line(n) + shown + " cannot be written";
            }
            auto [it, fresh] = first.try_emplace(target->string(), shown, n);
            // The same file twice is allowed (the last copy stays), but not under two
            // spellings: a receiving system that tells case apart would make two files.
            if (!fresh && it->second.first != shown &&
                platform::text::equal_nocase(it->second.first, shown))
                return at_line(n) + shown + " differs in case from line " +
                       std::to_string(it->second.second);
            cache.added(folder, target->filename().string());
            plan.files.push_back(place(*target));
            plan.targets.push_back(target_text(plan.files.back()));
            in_file = first_content = true;
            file_shown = shown;
            break;
        }
        case LineKind::Content:
            if (!in_file) return at_line(n) + "content before the first file";
            // A program carried as a file, under any name, is never unpacked.
            if (first_content && starts_like_program(piece))
                return at_line(n) + file_shown + " holds a program";
            first_content = false;
            if (contents.content(piece, true, more)) plan.contents_file = plan.files.size() - 1;
            break;
        }
    }
    if (in.failed()) return "the container cannot be read";
    if (!any) return "empty container";
    if (!in.line_ended())
        return in_file ? "cut short: the last line of " + file_shown + " has no line end"
                       : "cut short: the last line has no line end";
    if (std::string why = contents.entry_end(); !why.empty()) return why;
    // Folder lines alone are what is left of a container cut after them: nothing would land.
    if (plan.files.empty()) return "holds no file";
    return contents.finish();
}

// The container is the user's choice of what to read, wherever it lies: read beneath its own
// folder. Only what it unpacks must stay beneath the installation folder.
platform::fs::Place source_of(const platform::fs::Path& container) {
    return platform::fs::Place::in_own_folder(container);
}

} // namespace

std::string check_container(const platform::fs::Installation& inst,
                            const platform::fs::Path& container, const EntryCheck& entry_check) {
    platform::fs::ListingCache cache(inst);
    Plan plan;
    platform::fs::LineStream in(platform::fs::LineEnds::carried);
    if (!in.open(source_of(container))) return "the container cannot be read";
    return check(cache, in, entry_check, plan);
}

ImportReport import_container(const platform::fs::Installation& inst,
                              const platform::fs::Path& container, const BeforeFile& before_file,
                              const EntryCheck& entry_check, const FileCheck& file_check) {
    ImportReport report;
    platform::fs::ListingCache cache(inst);
    Plan plan;
    // Opened once: the write pass reads the very file the check pass judged.
    platform::fs::LineStream in(platform::fs::LineEnds::carried);
    if (!in.open(source_of(container))) {
        report.reason = "the container cannot be read";
        return report;
    }
    report.reason = check(cache, in, entry_check, plan);
    if (!report.reason.empty()) return report;
    if (!in.rewind()) {
        report.reason = "the container cannot be read";
        return report;
    }
    StagedFiles staged;
    std::vector<platform::fs::Place> made;
    // Nothing of a failed or stopped import stays: no file, no folder it made.
    auto undo = [&](ImportOutcome outcome, std::string why) {
        staged.drop_all();
        for (auto it = made.rbegin(); it != made.rend(); ++it) it->remove_empty_folder();
        report.outcome = outcome;
        report.reason = std::move(why);
        report.files_written = 0;
        return report;
    };
    std::string piece, target_text;
    bool more = false, line_start = true, content = false, skipping = false;
    std::size_t folder_no = 0, file_no = 0;
    std::vector<std::string> staged_targets; // the target of each staged file
    while (in.next_piece(piece, kPiece, more)) {
        const bool starts = line_start;
        line_start = !more;
        if (starts) {
            const LineKind kind = line_kind(piece);
            content = kind == LineKind::Content;
            if (kind == LineKind::Folder) {
                const platform::fs::Place& target = plan.folders.at(folder_no++);
                if (target.valid()) {
                    if (!target.make_folder())
                        return undo(ImportOutcome::Failed,
                                    "folder " + std::string(line_path(piece)) + " cannot be made");
                    made.push_back(target);
                }
            } else if (kind == LineKind::File) {
                if (!staged.finish())
                    return undo(ImportOutcome::Failed,
                                "file " + target_text + " cannot be written");
                // The export's list of contents was checked: it is no file of the installation.
                skipping = file_no == plan.contents_file;
                if (skipping) {
                    ++file_no;
                    continue;
                }
                target_text = inst.folder() + std::string(line_path(piece));
                if (before_file && !before_file(target_text, plan.targets.at(file_no)))
                    return undo(ImportOutcome::Stopped, "stopped");
                staged_targets.push_back(plan.targets.at(file_no));
                if (!staged.start(plan.files.at(file_no++)))
                    return undo(ImportOutcome::Failed,
                                "file " + target_text + " cannot be written");
            }
        }
        if (!content || skipping) continue;
        if (!staged.write(piece) || (!more && !staged.write("\r\n")))
            return undo(ImportOutcome::Failed, "file " + target_text + " cannot be written");
    }
    if (in.failed()) return undo(ImportOutcome::Failed, "the container cannot be read");
    if (!staged.finish())
        return undo(ImportOutcome::Failed, "file " + target_text + " cannot be written");
    // Each file as written is read back by the caller's judge before any is put in place.
    if (file_check) {
        for (std::size_t i = 0; i < staged_targets.size(); ++i) {
            std::string why = file_check(staged_targets[i], staged.written(i));
            if (!why.empty()) return undo(ImportOutcome::Failed, std::move(why));
        }
    }
    const int files = staged.count();
    std::string failed;
    if (!staged.put_all_in_place(failed))
        return undo(ImportOutcome::Failed, "file " + failed + " cannot be written");
    report.outcome = ImportOutcome::Completed;
    report.reason.clear();
    report.files_written = files;
    return report;
}

} // namespace shared::container
