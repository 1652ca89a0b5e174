// The click of "FS - AD&VENTURE": the runway and tower checks, Adv_Sub, the compiler started
// beside the program, the confirmation that stands in for waiting on it, and the copies of the
// compiled adventure into the simulator's adventure folders.
#include "platform/process/launcher.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/numbers/val.h"
#include "simexport/adventure/frame/adventure_files.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

namespace simexport {

namespace {

constexpr const char* kCompilationError =
    "ATC-Adventure File not available !\r\rCompilation Error ..";

} // namespace

void frm_XVK_FS::CmdADV_Click() {
    MDL_FS& m = s();
    if (m.Seg_Name.empty()) return;
    const bool alternate = !Lbl_ALTAPT.Caption().empty();
    // The box left empty is named with its airport: a route that ends at the airport or starts
    // without a departure procedure fills none, and the user must know which to type.
    const auto empty_runway = [&](const ui::TextBox& box, const ui::Label& apt, const char* role) {
        if (!box.Text().empty()) return false;
        host().MsgBox(std::string(" ERROR :\rIncomplete Runway setting !\r\rThe ") + role +
                          " runway box (" + apt.Caption().substr(0, 4) + ") is empty.",
                      ui::vbExclamation);
        return true;
    };
    if (empty_runway(Txt_SRWY, Lbl_DEPAPT, "departure") ||
        empty_runway(Txt_DRWY, Lbl_DESAPT, "destination") ||
        (alternate && empty_runway(Txt_ARWY, Lbl_ALTAPT, "alternate")))
        return;
    if (shared::Plain_Val(Txt_FreqSTwr.Text()) == 0 ||
        shared::Plain_Val(Txt_FreqDTwr.Text()) == 0 ||
        (shared::Plain_Val(Txt_FreqATwr.Text()) == 0 && alternate)) {
        host().MsgBox(" ERROR :\rMissing Tower-Frequency !", ui::vbExclamation);
        return;
    }
    const platform::fs::Installation& inst = prg_.installation();
    const bool fs2k = Opt_FS2k.Value();
    // Without its compiler no adventure of the target can be made: say so before anything is
    // written. The FS2000/2 compiler counts only as start-up found it.
    if (fs2k || Opt_FS98.Value()) {
        const bool none = fs2k && m.APLC_PATH.empty();
        const std::string compiler = none ? std::string("C:\\APLC.exe") : Compiler_File(m, fs2k);
        if (none || !inst.file_exists(compiler)) {
            host().MsgBox(" ERROR :\rMissing Adventure Compiler " + Shown_File(inst, compiler) +
                              " !",
                          ui::vbExclamation);
            return;
        }
    }
    if (!Adv_Sub()) return;

    // Neither target chosen: the script is written, nothing is compiled.
    if (!fs2k && !Opt_FS98.Value()) {
        Lbl_Stat.Caption("Adventure done!");
        return;
    }
    if (!inst.file_exists(Script_File(m, fs2k))) return;
    // A compiled file left by a cancelled run would be copied under this run's name.
    const std::string compiled = Compiled_File(m, fs2k);
    if (inst.file_exists(compiled)) inst.delete_file(compiled);
    auto compilation_error = [&] {
        host().MsgBox(kCompilationError, ui::vbCritical, "Compilation Error");
        // Not "Adventure done!": no adventure was made, and the status line must not claim one.
        Lbl_Stat.Caption("");
    };
    const platform::fs::Path program = inst.resolve(Compiler_File(m, fs2k));
    platform::process::Start start{program.string(), {}, platform::process::Window::Minimized};
    for (const std::string& a : Compiler_Arguments(m, fs2k))
        start.arguments.push_back(inst.resolve(a).string());
    if (!platform::fs::file_exists(program) || !host().launcher().start(start)) {
        compilation_error();
        return;
    }
    const std::string text =
        fs2k ? "ATC-Adventure " + m.Adv_Name +
                   " successfully compiled !\r\rWait short to copy it to FS2000/2 !"
             : "ATC-Adventure " + m.Adv_Name +
                   " successfully compiled ?\r\rWait short to copy it to FS98 !";
    if (host().MsgBox(text, ui::vbExclamation | ui::vbOKCancel) == ui::vbOK) {
        if (!inst.file_exists(compiled)) {
            compilation_error();
            return;
        }
        // FS2000/2 goes on past a copy that fails; FS98 has its one copy and says so.
        bool copied = true;
        for (const std::string& to : Adventure_Copies(m, fs2k)) {
            if (inst.copy_file(compiled, to) || fs2k) continue;
            host().MsgBox(Not_Written(inst, to), ui::vbExclamation);
            copied = false;
        }
        if (!inst.delete_file(compiled) && !fs2k)
            host().MsgBox("File : " + Shown_File(inst, compiled) + " could not be deleted ..  ",
                          ui::vbExclamation);
        if (!copied) {
            Lbl_Stat.Caption("");
            return;
        }
    }
    Lbl_Stat.Caption("Adventure done!");
}

} // namespace simexport
