// The custom-flight copier over any bytes as the plan, the saved flight and the output text
// (three parts of the input), laid in a stand-in FS2002 folder of the installation and copied
// into flights\Tours as "&PROCEED and COPY" copies them. Without a title nothing is written;
// with one the plan is copied whole, the flight keeps its line count with only the three keys
// changed, the briefing is the output text behind its heading, the plan is never deleted, and
// nothing is written outside the installation.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/support/fail.h"
#include "fuzz/support/scratch.h"
#include "platform/fs/files.h"
#include "platform/text/lines.h"
#include "platform/ui/test_host.h"
#include "platform/ui/types.h"
#include "shared/segment/file_name.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/copier/custom_flight_files.h"
#include "simexport/copier/frm_fsgps_pref.h"

namespace {

bool Starts_With(const std::string& line, std::string_view key) {
    return line.compare(0, key.size(), key) == 0;
}

// The rewrite keeps every line but the three keys it replaces.
void Check_Rewrite(std::string_view flight, const std::string& out) {
    const auto in = platform::text::split_lines(flight).lines;
    const auto got = platform::text::split_lines(out).lines;
    if (in.size() != got.size()) fuzz::fail("the rewritten flight has another number of lines");
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == got[i]) continue;
        if (!(Starts_With(in[i], "Title=") && Starts_With(got[i], "Title=")) &&
            !(Starts_With(in[i], "Description=") && Starts_With(got[i], "Description=")) &&
            !(Starts_With(in[i], "Filename=") && Starts_With(got[i], "Filename=")))
            fuzz::fail("a line other than the three keys changed");
    }
    if (!out.empty() && out.substr(out.size() - 2) != "\r\n")
        fuzz::fail("the last line has no CR LF");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::split_parts(fuzz::as_text(data, size), 3);
    const std::string_view plan = parts[0];
    const std::string_view flight = parts.size() > 1 ? parts[1] : std::string_view();
    const std::string_view text = parts.size() > 2 ? parts[2] : std::string_view();
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    const std::string fs2002 = inst.suite_path("Simulators\\FS2002");
    s.write("registry.ini", "[Simulators]\r\nFS2002=" + inst.resolve(fs2002).string() + "\r\n");
    s.write("Simulators\\FS2002\\FS2002.exe", "stand-in\r\n");
    s.write("Simulators\\FS2002\\flights\\myflts\\FUZZ.PLN", plan);
    s.write("Simulators\\FS2002\\flights\\myflts\\fuzz.flt", flight);
    s.write("Simulators\\FS2002\\flights\\myflts\\fuzz.wx", text);
    s.write("Flplan\\Outfiles\\FUZZ.TXT", text);
    // One program for the process: the copier keeps nothing between runs but its choices,
    // which every run sets afresh.
    static ui::TestHost host;
    static std::unique_ptr<ui::Program> program = [&] {
        auto p = simexport::make_program({inst.root().string(), false, &host, {}});
        p->start();
        return p;
    }();
    auto& prg = static_cast<simexport::Program&>(*program);
    host.clear_events();
    prg.main().Cmd_FS_FLT_Click();
    simexport::Frm_FSGPS_PREF& c = prg.fsgps_pref();
    host.queue_input("Tours");
    c.Cmd_NewFolder_Click();
    c.Txt_Sel_Flightplan.Text(fs2002 + "\\flights\\myflts\\FUZZ.PLN");
    c.Txt_Sel_FSFLT.Text("fuzz.flt");
    c.Txt_Sel_FSPath.Text(fs2002 + "\\flights\\myflts");
    c.Txt_Sel_BRF.Text("FUZZ.TXT");
    c.Chk_WX.Value(ui::vbChecked);
    const bool keep = size % 2 == 0;
    c.Chk_KeepPlan.Value(keep ? ui::vbChecked : ui::vbUnchecked);
    c.Cmd_PROC_COPY_Click();

    const std::string tours = "Simulators\\FS2002\\flights\\Tours";
    std::size_t written = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(inst.resolve(tours), ec)) {
        (void)e;
        ++written;
    }
    if (!inst.file_exists("Simulators\\FS2002\\flights\\myflts\\FUZZ.PLN"))
        fuzz::fail("the plan was deleted");
    const simexport::Plan_Texts texts = simexport::Read_Plan_Texts(plan);
    const std::string title = shared::Clean_File_Name(texts.title);
    if (title.empty()) {
        if (written != 0) fuzz::fail("files written without a title");
    } else if (title.size() < 80) {
        const std::string base = tours + "\\" + title;
        std::string got;
        if (!inst.read_file(base + ".PLN", got) || got != plan)
            fuzz::fail("the plan is not copied whole");
        if (!inst.read_file(base + ".FLT", got)) fuzz::fail("no flight written");
        Check_Rewrite(flight, got);
        if (!inst.read_file(base + ".brf", got) ||
            got != simexport::Briefing_Text(texts.title, text))
            fuzz::fail("the briefing is not the output text behind its heading");
        if (!inst.read_file(base + ".WX", got) || got != text)
            fuzz::fail("the weather is not copied");
        if (written != 4) fuzz::fail("other files written");
        if (!keep && inst.file_exists("Simulators\\FS2002\\flights\\myflts\\fuzz.flt"))
            fuzz::fail("the source flight was kept though unticked");
    }
    if (written > 4) fuzz::fail("other files written");
    s.check_contained();
    return 0;
}
