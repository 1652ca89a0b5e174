/*
 * Words the messages about files that cannot be written or read, spelling a file's name through
 * Shown_File in both.
 */
#include "simexport/app/shown_file.h"

#include "platform/fs/files.h"

namespace simexport {

std::string Shown_File(const platform::fs::Installation& inst, std::string_view file) {
    const platform::fs::Path p = inst.resolve(file);
    // An empty path means nothing was resolved, so the caller's own text is shown.
    return p.empty() ? std::string(file) : platform::fs::suite_name(p.string());
}

std::string Not_Written(const platform::fs::Installation& inst, std::string_view file) {
    return "File : " + Shown_File(inst, file) + " could not be written ..  ";
}

std::string Not_Readable(const platform::fs::Installation& inst, std::string_view file) {
    return "File : " + Shown_File(inst, file) + " is missing or empty ..  ";
}

} // namespace simexport
