// The frequency table in the window: Load_AptFreq into the sorted list Lst_AptFreq,
// SaveAptFreq from the 21 frequency boxes, and "&Save Frequencies" with its checks.
#include <algorithm>

#include "platform/ui/host.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/app/shown_file.h"
#include "simexport/freq/apt_freq_table.h"
#include "simexport/freq/freq_text.h"

namespace simexport {

void frm_XVK_FS::Load_AptFreq() {
    std::optional<std::vector<std::string>> lines = Read_AptFreq(prg_.installation());
    s().AptFreq_Unread = !lines;
    if (!lines) {
        Log("APTFREQ.dat could not be read");
        return;
    }
    // Sorted first, keeping the file's order among equal lines as the list does: each line
    // then goes in at the list's end instead of being inserted one by one.
    std::stable_sort(lines->begin(), lines->end(), [](const std::string& a, const std::string& b) {
        return ui::compare_no_case(a, b) < 0;
    });
    for (std::string& line : *lines) Lst_AptFreq.AddItem(std::move(line));
}

bool frm_XVK_FS::SaveAptFreq() {
    MDL_FS& m = s();
    const platform::fs::Installation& inst = prg_.installation();
    const auto failed = [&] {
        host().MsgBox(Not_Written(inst, kAptFreqFile), ui::vbExclamation, "FILE ERROR ..");
        return false;
    };
    // A table that could not be read would be replaced by the few lines the list holds.
    if (m.AptFreq_Unread) return failed();
    struct Airport {
        std::string& line;
        int column;
        const ui::Label& label;
    };
    const Airport airports[] = {
        {m.Freq_DEP, 0, Lbl_DEPAPT}, {m.Freq_DES, 1, Lbl_DESAPT}, {m.Freq_ALT, 2, Lbl_ALTAPT}};
    std::vector<std::string> rebuilt;
    for (const Airport& a : airports) {
        const std::array<ui::TextBox*, 7> boxes = Freq_Boxes(a.column);
        for (int i = 0; i < kAptFreqFields; ++i) {
            double f = shared::Plain_Val(boxes[static_cast<std::size_t>(i)]->Text());
            if (!Table_Freq(f)) f = 0;
            AptFreq_Put(a.line, kAptFreqAll[i], FREQOUT(f).substr(0, 6));
        }
        // Without a plan or an alternate the line stays out of the table: each save would
        // otherwise add one more "*" line.
        const std::string_view code = shared::Cols(a.label.Caption(), 1, 4);
        if (shared::Trim(code).empty()) continue;
        if (!a.line.empty() && a.line[0] == '*') {
            AptFreq_Put_Code(a.line, code);
            // An airport whose line the table already holds (its frequencies were reset to the
            // defaults) keeps the one line, which the merge below replaces.
            const bool held = std::any_of(
                Lst_AptFreq.rows().begin(), Lst_AptFreq.rows().end(),
                [&](const ui::ListRow& r) { return AptFreq_Code(r.text) == AptFreq_Code(a.line); });
            if (!held) Lst_AptFreq.AddItem(a.line);
        }
        rebuilt.push_back(a.line);
    }
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(Lst_AptFreq.ListCount()));
    for (const ui::ListRow& r : Lst_AptFreq.rows()) items.push_back(r.text);
    // A failed save keeps the list as it is, new lines included, so that the next save still
    // writes them.
    if (!Write_AptFreq(inst, AptFreq_Merge(items, rebuilt), m.Lib_Encoded)) return failed();
    Lst_AptFreq.Clear();
    Load_AptFreq();
    return true;
}

void frm_XVK_FS::Cmd_SaveAPT_Click() {
    const auto refuse = [this](const char* what) {
        host().MsgBox(std::string(" ERROR :") + "\r" + what, ui::vbExclamation);
    };
    if (shared::Plain_Val(Txt_FreqSTwr.Text()) == 0)
        return refuse("Missing Departure Tower-Frequency !");
    if (shared::Plain_Val(Txt_FreqDTwr.Text()) == 0)
        return refuse("Missing Destination Tower-Frequency !");
    if (Txt_FreqATwr.Enabled() && shared::Plain_Val(Txt_FreqATwr.Text()) == 0)
        return refuse("Missing Alternate Tower-Frequency !");
    // Without a loaded plan (none opened, or the last load failed) no airport's line is built:
    // nothing would be stored, and the status must not claim it was.
    const auto no_code = [](const ui::Label& l) {
        return shared::Trim(shared::Cols(l.Caption(), 1, 4)).empty();
    };
    if (no_code(Lbl_DEPAPT) && no_code(Lbl_DESAPT) && no_code(Lbl_ALTAPT)) {
        Lbl_Stat.Caption("No flight plan loaded: Airport Data not saved !");
        return;
    }
    if (SaveAptFreq()) Lbl_Stat.Caption("Airport Data saved !");
}

} // namespace simexport
