// The airport frequency table UtLib\APTFREQ.dat over any bytes (the first part of the input),
// with any UtLib\SUB.lib (the second part, which decides whether the saved table is encoded):
// start-up loads it into the sorted list, "&Save Frequencies" without a plan writes it back and
// reloads it, and the reload must give the same lines wherever the written table reads with the
// encoding it was written in. Then a plan's airports are saved into it. Nothing may be written
// beside the installation.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/ui/list_control.h"
#include "platform/ui/test_host.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/freq/apt_freq_table.h"

namespace {

std::vector<std::string> Rows(const ui::ListBox& list) {
    std::vector<std::string> out;
    for (const ui::ListRow& r : list.rows()) out.push_back(r.text);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 2);
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    s.write("UtLib\\APTFREQ.dat", parts[0]);
    if (parts.size() > 1) s.write("UtLib\\SUB.lib", parts[1]);

    ui::TestHost host;
    auto program = simexport::make_program({inst.root().string(), false, &host, {}});
    program->start();
    auto& p = static_cast<simexport::Program&>(*program);
    simexport::frm_XVK_FS& w = p.main();
    const std::vector<std::string> loaded = Rows(w.Lst_AptFreq);
    if (loaded.size() != simexport::AptFreq_Lines(parts[0]).size())
        fuzz::fail("the list does not hold every line of the table");
    for (std::size_t i = 1; i < loaded.size(); ++i)
        if (ui::compare_no_case(loaded[i - 1], loaded[i]) > 0) fuzz::fail("the list is not sorted");

    // Without a plan the save writes the table's own lines back.
    if (!w.SaveAptFreq()) fuzz::fail("the save failed in the scratch installation");
    std::string written;
    if (!inst.read_file("UtLib\\APTFREQ.dat", written))
        fuzz::fail("the saved table cannot be read");
    if (written != simexport::AptFreq_Text(loaded, p.fs.Lib_Encoded))
        fuzz::fail("the saved table is not the list's lines");
    const bool encoded = p.fs.Lib_Encoded == -1;
    if (loaded.empty() || simexport::AptFreq_Encoded(written) == encoded)
        if (Rows(w.Lst_AptFreq) != loaded) fuzz::fail("the table reloaded gives other lines");

    // A plan's three airports, one of them perhaps a damaged line of the table.
    w.Lbl_DEPAPT.Caption(loaded.empty() ? "EIDW" : loaded.front().substr(0, 4) + "ZZZZ");
    w.Lbl_DESAPT.Caption("KBOS");
    w.Lbl_ALTAPT.Caption("EINN");
    p.fs.Alt_Choice = 1;
    p.fs.Freq_DEP = loaded.empty() ? "*DEP" + std::string(60, ' ') : loaded.front();
    p.fs.Freq_DES = "*DES" + std::string(60, ' ');
    p.fs.Freq_ALT = "*ALT";
    w.Custom_Init();
    for (ui::TextBox* box : {&w.Txt_FreqSTwr, &w.Txt_FreqDTwr, &w.Txt_FreqATwr})
        box->Text("118.100");
    // The panel is disabled without simulator folders: the handler runs as a click would.
    w.Cmd_SaveAPT_Click();
    if (w.Lbl_Stat.Caption() != "Airport Data saved !")
        fuzz::fail("the plan's save was not confirmed");
    s.check_contained();
    return 0;
}
