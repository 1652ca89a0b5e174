// Adv_Sub: the adventure script of the selected target from the loaded plan and the adventure
// panel, and for FS2000/2 the briefing first. The script is made whole in memory and written at
// the end, so a library or file that fails leaves no half script for the compiler.
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/aircraft/aircraft_file.h"
#include "shared/aircraft/aircraft_paths.h"
#include "shared/text/trim.h"
#include "simexport/adventure/arrival/arrival_sections.h"
#include "simexport/adventure/departure/departure_sections.h"
#include "simexport/adventure/frame/adv_script.h"
#include "simexport/adventure/frame/adventure_files.h"
#include "simexport/adventure/frame/briefing.h"
#include "simexport/adventure/frame/library_copy.h"
#include "simexport/adventure/frame/script_frame.h"
#include "simexport/adventure/legs/leg_fields.h"
#include "simexport/adventure/legs/leg_writer.h"
#include "simexport/adventure/legs/main_legs.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"

namespace simexport {

namespace {

std::vector<std::string> Items(const ui::ListBox& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
    return items;
}

// Line 1 of the aircraft file names the size class; an ID that cannot name a file of the
// folder counts as a missing file.
int Acft_Type(const platform::fs::Installation& inst, std::string_view acft) {
    const std::string_view id = shared::RTrim(acft);
    if (!aircraft::Is_Usable_ID(id)) return 1;
    const std::string file = "Aircraft\\" + std::string(id) + ".air";
    if (!inst.file_exists(file)) return 1;
    const std::optional<std::string> first = aircraft::Read_First_Line(inst.resolve(file));
    return first ? Acft_Type_Of(*first) : 1;
}

} // namespace

bool frm_XVK_FS::Adv_Sub() {
    MDL_FS& m = s();
    const Plan_Kinds_Kept kept(m);
    const platform::fs::Installation& inst = prg_.installation();
    const std::string flight = Lbl_FLIGHT.Caption();
    m.Adv_Name = Adv_Name_Of(flight);
    const bool fs2k = Opt_FS2k.Value();
    auto fail = [&](const std::string& text) {
        host().MsgBox(text, ui::vbExclamation);
        Lbl_Stat.Caption("");
        return false;
    };
    if (fs2k) {
        Briefing_Input b{flight,
                         Lbl_ACFT.Caption(),
                         Lbl_FLEET.Caption(),
                         Lbl_DEPAPT.Caption(),
                         Lbl_DESAPT.Caption(),
                         Lbl_ALTAPT.Caption(),
                         Txt_SRWY.Text(),
                         Txt_DRWY.Text(),
                         Txt_ARWY.Text(),
                         Items(Lst_BRF)};
        if (auto failed = Write_Briefing(inst, Briefing_Lines(b, m.Adv_Name), m.Adv_Name,
                                         m.FS2002_PATH, m.FS2000_PATH))
            return fail(Not_Written(inst, *failed));
    }
    m.Lib_Ext = fs2k ? "2K" : "";
    Adv_Script out(fs2k);
    m.Snd_Ext = out.Snd_Ext();
    const std::string script = Script_File(m, fs2k);
    Lbl_Stat.Caption("Proceeding FS Adventure..");

    Adv_Plan p;
    p.FLIGHT = flight;
    p.ACFT = Lbl_ACFT.Caption();
    p.FLEET = Lbl_FLEET.Caption();
    p.DEPAPT = Lbl_DEPAPT.Caption();
    p.DESAPT = Lbl_DESAPT.Caption();
    p.ALTAPT = Lbl_ALTAPT.Caption();
    p.Alt_Choice = m.Alt_Choice;
    p.Cruise_FL = m.Cruise_FL;
    p.Has_SID = LstSID.ListCount() > 0;
    p.First_SID = p.Has_SID ? LstSID.List(0) : "";
    // The departure airport's own lines stand where the aircraft stands: no leg to fly.
    for (int i = m.FPL_Marks[kMarkDepApt] + 1; i < LstFPL.ListCount() && p.First_Leg.empty(); ++i)
        if (Leg_Text(LstFPL.List(i), shared::calc::AirportMark) != "APT")
            p.First_Leg = LstFPL.List(i);
    p.rte_ofs = m.rte_ofs;
    p.SRWY = Txt_SRWY.Text();
    p.Chk_E = Chk_E.Value();
    p.Chk_scroll = Chk_scroll.Value();
    p.Chk_chatMain = Chk_chatMain.Value();
    p.Chk_Alert = Chk_Alert.Value();
    p.Fail_Index = Lst_Fail.ListIndex();

    Write_Head(p, m.Adv_Name, out);
    Write_Declarations(out);
    m.Acft_Type = Acft_Type(inst, p.ACFT);
    m.Cru_Alt = Cru_Alt_Of(p.Cruise_FL);
    Write_First_Values(p, m.Acft_Type,
                       Fail_Flag(p.Fail_Index, [this] { return prg_.random.Rnd(); }), out);
    const Adv_Running r = Running_Values(p);
    m.Atc_Unit = r.Atc_Unit;
    m.Clr_Alt = r.Clr_Alt;
    m.Trans_Alt = r.Trans_Alt;
    m.Obs_H1 = r.Obs_H1;
    m.Nav_Q1 = r.Nav_Q1;
    m.Nav_Q2 = r.Nav_Q2;
    m.Adf_Q = r.Adf_Q;
    auto give_up = [&](const std::string& text) {
        // Whatever an earlier run left must not be compiled as this one.
        if (inst.file_exists(script)) inst.delete_file(script);
        return fail(text);
    };
    // The sections in the order of the flight, from the gate to the alternate's missed
    // approach; the script goes on with the tail.
    Leg_Writer legs(prg_, out);
    if (Chk_OnGround.Value() != 0) {
        Adv_Office(out);
        Adv_Clearance(out);
        if (auto failed = Write_Crossing_Taxi(prg_, out))
            return give_up(Not_Readable(inst, *failed));
    } else {
        Write_Direct_Start(prg_, out);
    }
    Write_Takeoff(prg_, out);
    Write_Main_Legs(prg_, legs);
    if (auto failed = Write_Arrival_Sections(prg_, legs, out))
        return give_up(Not_Readable(inst, *failed));
    const std::optional<std::vector<std::string>> sub =
        Read_Library(inst, "SUB", m.Lib_Ext, m.Lib_Encoded);
    if (!sub) return give_up(Not_Readable(inst, Library_File("SUB", m.Lib_Ext)));
    Copy_Plain(*sub, out);
    Write_Tail(flight, out);
    if (!inst.write_file_atomic(script, out.text())) return give_up(Not_Written(inst, script));
    return true;
}

} // namespace simexport
