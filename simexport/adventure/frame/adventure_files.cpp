/*
 * Derives every path of an adventure from the folders kept in MDL_FS and the target flag, without
 * touching the disk. The working files have fixed tmp names, so each run reuses those of the run
 * before. Only the copies carry the adventure's name, so Adv_Name must be set before
 * Adventure_Copies is called.
 */
#include "simexport/adventure/frame/adventure_files.h"

namespace simexport {

std::string Script_File(const MDL_FS& m, bool fs2k) {
    return fs2k ? m.APLC_PATH + "\\tmp.apl" : m.APLC32_PATH + "\\tmp.txt";
}

std::string Compiler_File(const MDL_FS& m, bool fs2k) {
    return fs2k ? m.APLC_PATH + "\\aplc.exe" : m.APLC32_PATH + "\\aplc32.exe";
}

std::vector<std::string> Compiler_Arguments(const MDL_FS& m, bool fs2k) {
    if (fs2k) return {Script_File(m, true)};
    return {Script_File(m, false), Compiled_File(m, false)};
}

std::string Compiled_File(const MDL_FS& m, bool fs2k) {
    return (fs2k ? m.APLC_PATH : m.APLC32_PATH) + "\\tmp.adv";
}

std::vector<std::string> Adventure_Copies(const MDL_FS& m, bool fs2k) {
    const std::string name = m.Adv_Name + ".adv";
    std::vector<std::string> to;
    if (!fs2k) {
        to.push_back(m.FS98_PATH + "\\adv\\" + name);
        return to;
    }
    // With both folders empty the list stays empty and the caller copies nothing.
    if (!m.FS2002_PATH.empty()) to.push_back(m.FS2002_PATH + "\\flights\\fs2kadv\\" + name);
    if (!m.FS2000_PATH.empty()) to.push_back(m.FS2000_PATH + "\\ADV\\OTHER\\" + name);
    return to;
}

} // namespace simexport
