/*
 * Copies a list box into plain lines and writes an output file, reporting a failure to the user
 * through the main window.
 */
#include "simexport/writers/addon_write.h"

#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

namespace simexport {

std::vector<std::string> Addon_Lines(const ui::ListBox& list) {
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
}

bool Addon_Write(Program& prg, const std::string& file, std::string_view text) {
    if (prg.installation().write_file_atomic(file, text)) return true;
    // The user is told here; callers just pass false on.
    prg.main().File_Error(file);
    return false;
}

} // namespace simexport
