/*
 * Builds the text of a fresh settings file and classifies a script library by its first line that
 * is not blank. The two functions share no state: the text is only returned, not written, and the
 * library is only read.
 */
#include "simexport/settings/settings_file.h"

#include "platform/fs/line_stream.h"

namespace simexport {

std::string New_Settings_Text() {
    static constexpr const char* kLines[] = {"[SYSTEM]",
                                             "FS98_PATH=",
                                             "FS2000_PATH=",
                                             "FS2002_PATH=",
                                             "FS2004_PATH=",
                                             "FSX_PATH=",
                                             "USER_PATH=",
                                             "",
                                             "[USER]",
                                             "FS98_PATH=",
                                             "FS2000_PATH=",
                                             "FS2002_PATH=",
                                             "FS2004_PATH=",
                                             "FSX_PATH=",
                                             "APLC32_PATH=",
                                             "EFIS_PATH=",
                                             "PS_PATH=",
                                             "USER_PATH=",
                                             "USER_PATH_X=",
                                             "USER_PATH_9=",
                                             ""};
    std::string out;
    // The empty entries become blank lines, one between the sections and one at the end.
    for (const char* line : kLines) out.append(line).append("\r\n");
    return out;
}

int Lib_Encoding(const platform::fs::Installation& inst) {
    if (!inst.file_exists(kSubLib)) return -1;
    platform::fs::LineStream in;
    if (!in.open(inst.resolve(kSubLib))) return -1;
    std::string line;
    while (in.next(line)) {
        // Only blanks are trimmed: a line of tabs counts as text.
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        // The cast matters where char is signed: byte 228 would be -28 there and pass as below
        // 128. A leading blank is itself below 128, so such a line gives 0 whatever follows it.
        return static_cast<unsigned char>(line[0]) < 128 ? 0 : -1;
    }
    return -1;
}

} // namespace simexport
