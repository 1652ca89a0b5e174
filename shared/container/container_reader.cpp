#include "shared/container/container_reader.h"

#include <sys/stat.h>

#include "platform/fs/atomic_writer.h"
#include "platform/fs/line_stream.h"
#include "shared/container/container_lines.h"

namespace shared::container {

std::string check_container(const platform::fs::Installation& inst,
                            const platform::fs::Path& container) {
    platform::fs::LineStream in;
    if (!platform::fs::file_exists(container) || !in.open(container))
        return "the container cannot be read";
    std::string line;
    bool any = false, in_file = false;
    long long n = 0;
    while (in.next(line)) {
        ++n;
        any = true;
        switch (line_kind(line)) {
        case LineKind::Folder:
            if (!entry_target(inst, line_path(line), true))
                return "line " + std::to_string(n) + ": a folder that may not be used";
            break;
        case LineKind::File:
            if (!entry_target(inst, line_path(line), false))
                return "line " + std::to_string(n) + ": a file that may not be written";
            in_file = true;
            break;
        case LineKind::Content:
            if (!in_file) return "line " + std::to_string(n) + ": a line before the first file";
            break;
        }
    }
    if (in.failed()) return "the container cannot be read";
    if (!any) return "the container is empty";
    return {};
}

ImportReport import_container(const platform::fs::Installation& inst,
                              const platform::fs::Path& container, const BeforeFile& before_file) {
    ImportReport report;
    report.reason = check_container(inst, container);
    if (!report.reason.empty()) return report;

    platform::fs::LineStream in;
    if (!in.open(container)) {
        report.reason = "the container cannot be read";
        return report;
    }
    platform::fs::AtomicWriter out;
    std::string target_text;
    auto fail = [&](std::string why) {
        out.abandon();
        report.outcome = ImportOutcome::Failed;
        report.reason = std::move(why);
        return report;
    };
    auto finish = [&] {
        if (!out.is_open()) return true;
        if (!out.commit()) return false;
        ++report.files_written;
        return true;
    };
    std::string line;
    while (in.next(line)) {
        switch (line_kind(line)) {
        case LineKind::Folder: {
            const auto target = entry_target(inst, line_path(line), true);
            if (!target) return fail("a folder that may not be used");
            if (platform::fs::folder_exists(*target)) break;
            // One level: the parent must be there already.
            if (!platform::fs::folder_exists(target->parent_path()) ||
                ::mkdir(target->c_str(), 0777) != 0)
                return fail("folder " + std::string(line_path(line)) + " cannot be made");
            break;
        }
        case LineKind::File: {
            if (!finish()) return fail("file " + target_text + " cannot be written");
            const auto target = entry_target(inst, line_path(line), false);
            if (!target) return fail("a file that may not be written");
            target_text = inst.folder() + std::string(line_path(line));
            if (before_file && !before_file(target_text)) {
                report.outcome = ImportOutcome::Stopped;
                report.reason = "stopped";
                return report;
            }
            if (platform::fs::folder_exists(*target) || !out.open(*target))
                return fail("file " + target_text + " cannot be written");
            break;
        }
        case LineKind::Content:
            line += "\r\n";
            if (!out.write(line)) return fail("file " + target_text + " cannot be written");
            break;
        }
    }
    if (in.failed()) return fail("the container cannot be read");
    if (!finish()) return fail("file " + target_text + " cannot be written");
    report.outcome = ImportOutcome::Completed;
    report.reason.clear();
    return report;
}

} // namespace shared::container
