/*
 * Composes the briefing text and delivers it to the simulators' adventure folders. Briefing_Lines
 * only formats, so it needs no disk. Write_Briefing writes one temporary file, copies it to each
 * folder that is set, and reports the first file that failed, on which Adv_Sub stops before it
 * writes the script.
 */
#include "simexport/adventure/frame/briefing.h"

#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace simexport {

namespace {

std::string Airport(std::string_view record) {
    return std::string(shared::RTrim(shared::Cols(record, 1, 49)));
}

} // namespace

std::vector<std::string> Briefing_Lines(const Briefing_Input& in, std::string_view adv_name) {
    std::vector<std::string> l;
    l.push_back("This ATC-controlled flight is created for FS2000/2 using the MS-APLC Compiler.");
    l.push_back("");
    l.push_back("FLIGHT   : " + std::string(shared::Trim(shared::Cols(in.FLIGHT, 68, 87))) +
                "  -  " + std::string(adv_name));
    l.push_back("AIRCRAFT : " + in.ACFT + " / " + in.FLEET);
    l.push_back("");
    l.push_back("AIRPORTS:");
    l.push_back(std::string(50, '-'));
    l.push_back("DEPARTURE :    " + Airport(in.DEPAPT) + " - RWY " + in.SRWY);
    l.push_back("DESTINATION :  " + Airport(in.DESAPT) + " - RWY " + in.DRWY);
    // An empty record means that no alternate is planned. Otherwise only the four-letter code is
    // shown, without the name that the other two airports get, and the runway is left out while
    // its box is empty.
    if (in.ALTAPT.empty()) {
        l.push_back("ALTERNATE :    NONE");
    } else {
        std::string alt = "ALTERNATE :    " + std::string(shared::Cols(in.ALTAPT, 1, 4));
        if (!in.ARWY.empty()) alt += " - RWY " + in.ARWY;
        l.push_back(std::move(alt));
    }
    l.push_back("");
    // Starts at 1, so item 0 of the list is left out; an empty list adds nothing.
    for (std::size_t i = 1; i < in.BRF.size(); ++i) l.push_back(in.BRF[i]);
    l.push_back("");
    l.push_back("Happy Landing!");
    l.push_back("");
    return l;
}

std::optional<std::string> Write_Briefing(const platform::fs::Installation& inst,
                                          const std::vector<std::string>& lines,
                                          std::string_view adv_name, const std::string& fs2002,
                                          const std::string& fs2000) {
    const std::string temp = inst.suite_path(kBriefingTemp);
    // Without the temporary file there is nothing to copy, so its own path is returned as the
    // failed one.
    if (!inst.write_lines_atomic(temp, lines)) return temp;
    const std::string name = std::string(adv_name) + ".BRF";
    std::optional<std::string> failed;
    // Each adventure folder is made when it is missing (its last level only), so that the
    // compiled adventure's copy finds it too.
    auto copy = [&](const std::string& parent, const std::string& last) {
        const std::string folder = parent + "\\" + last;
        if (!inst.folder_exists(folder) && inst.folder_exists(parent)) inst.make_folder(folder);
        const std::string to = folder + "\\" + name;
        if (!inst.copy_file(temp, to)) failed = to;
    };
    if (!fs2002.empty()) copy(fs2002 + "\\flights", "fs2kadv");
    // A failed first copy skips the second, so the name reported stays that of the first failure.
    if (!failed && !fs2000.empty()) copy(fs2000 + "\\ADV", "OTHER");
    // Reached after a failed copy too, which is why the lambda records the failure instead of
    // ending the function.
    if (inst.file_exists(temp)) inst.delete_file(temp);
    return failed;
}

} // namespace simexport
