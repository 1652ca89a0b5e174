// Opening a released flight: "&OPEN FLIGHTPLAN" and the segment-file loader Load_FLP, which
// reads the file through Plan_Read into the window (the flight, the leg list LstFPL with the
// main route and the alternate, the 21 leg marks and the values every writer reads), then sets
// up the panels, the frequencies and the simulator plan's texts.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/fs/input_file.h"
#include "platform/ui/host.h"
#include "platform/ui/types.h"
#include "shared/enc/is_enc.h"
#include "shared/navdb/records.h"
#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/segment/calc_row_fields.h"
#include "shared/segment/segment_file.h"
#include "shared/text/trim.h"
#include "simexport/app/frm_xvk_fs.h"
#include "simexport/app/program.h"
#include "simexport/app/shown_file.h"
#include "simexport/plan/freq_pick.h"
#include "simexport/plan/plan_read.h"

namespace simexport {

namespace {

namespace calc = shared::calc;
using shared::navdb::AirportRecord;

// The flight header (line 1) as the texts of the simulator plan read it.
constexpr calc::Field kHdrAirline{1, 4};
constexpr calc::Field kHdrFlight{7, 10};
constexpr calc::Field kHdrDepTime{17, 21};

std::string Record_Field(const std::string& record, shared::navdb::Field f) {
    return shared::navdb::get(record, f);
}

std::string Record_Trimmed(const std::string& record, shared::navdb::Field f) {
    return std::string(shared::Trim(shared::navdb::get(record, f)));
}

} // namespace

// The frequency lines of the three airports from the table.
void frm_XVK_FS::Load_Freq_Lines() {
    MDL_FS& m = s();
    const Freq_Lines freq = Pick_Freq_Lines(Lst_AptFreq, Lbl_DEPAPT.Caption(), Lbl_DESAPT.Caption(),
                                            Lbl_ALTAPT.Caption(), m.Alt_Choice != 0);
    m.Freq_DEP = freq.dep;
    m.Freq_DES = freq.des;
    m.Freq_ALT = freq.alt;
}

// The title and description of the simulator plans, from the flight header line.
void frm_XVK_FS::Load_Plan_Texts(const std::string& header) {
    std::string airline(calc::get(header, kHdrAirline));
    airline.erase(std::remove(airline.begin(), airline.end(), ' '), airline.end());
    Txt_PLN_Desc(1).Text(airline + shared::Format(calc::get_plain_val(header, kHdrFlight), "0"));
    Txt_PLN_Title.Text(Txt_PLN_Desc(1).Text() + " - " +
                       Record_Field(Lbl_DEPAPT.Caption(), AirportRecord::Icao) + " to " +
                       Record_Field(Lbl_DESAPT.Caption(), AirportRecord::Icao));
    Txt_PLN_Desc(2).Text(Record_Trimmed(Lbl_DEPAPT.Caption(), AirportRecord::Name) + " to " +
                         Record_Trimmed(Lbl_DESAPT.Caption(), AirportRecord::Name));
    Txt_PLN_Desc(3).Text(std::string(calc::get(header, kHdrDepTime)));
    // The blank before the position number stands even without one.
    Txt_PLN_Desc(5).Text("at " + (Cbo_Pos.ListIndex() == 0
                                      ? "Runway " + Txt_SRWY.Text()
                                      : Cbo_Pos.List(Cbo_Pos.ListIndex()) + " " + Txt_Pos.Text()));
    Txt_PLN_Desc(6).Text("");
    Make_PLN_Desc();
}

void frm_XVK_FS::Load_FLP(std::string& path) {
    MDL_FS& m = s();
    Cmd_FS2K_Pref.Enabled(false);
    m.Load_Note.clear();

    // A load that stops early leaves no plan behind that a writer could take for whole, and no
    // airport whose frequencies a save could store.
    const auto drop = [&] {
        LstFPL.Clear();
        Lst_BRF.Clear();
        m.Seg_Name.clear();
        m.FPL_Marks.reset();
        m.Route_Flags = 0;
        m.Cruise_FL.clear();
        m.OM_Main = m.OM_Alt = "0";
        m.FAF_Nav_Main.clear();
        m.FAF_Nav_Alt.clear();
        m.Enroute_Start = 0;
        m.Appr_Kind = 0;
        m.Alt_Choice = 0;
        m.Load_Note.clear();
        for (ui::Label* l : {&Lbl_DEPAPT, &Lbl_DESAPT, &Lbl_ALTAPT, &Lbl_DEP, &Lbl_DES, &Lbl_ALT})
            l->Caption("");
        Cmd_EXEC.Enabled(false);
        CmdADV.Enabled(false);
    };
    const auto mismatch = [&](const std::string& why) {
        Log("Load_FLP: " + why);
        // The file and what did not read are named: a plan read wrong is never flown.
        host().MsgBox(" Mismach while loading Segment data ! \r\r File : " +
                          Shown_File(prg_.installation(), path) + (why.empty() ? "" : ", " + why) +
                          " ..   ",
                      ui::vbExclamation, "OPEN FILE ERROR ..");
        path.clear();
        drop();
    };

    std::string data, error;
    const platform::fs::ReadResult read = platform::fs::read_regular_file(
        prg_.installation().place(path), data, shared::kMaxSegmentFileBytes);
    if (read == platform::fs::ReadResult::too_large) {
        Log("Load_FLP: the file is too large");
        host().MsgBox("File " + Shown_File(prg_.installation(), path) +
                          " is too large for a Segment file (more than 1 MB) !   ",
                      ui::vbExclamation, "OPEN FILE ERROR ..");
        path.clear();
        drop();
        return;
    }
    if (read != platform::fs::ReadResult::ok) return mismatch("the file cannot be read");
    if (data.empty()) return mismatch("the file is empty");
    std::vector<std::string> lines;
    if (!shared::Segment_Split(data, lines, error)) return mismatch(error);
    const bool encoded =
        !lines.empty() && shared::Is_Encoded_Line(lines.front()) == shared::kEncoded;
    shared::Segment_Reader r(std::move(lines), encoded, error);
    Plan_Read plan(*this, m, r, error, mismatch, drop);
    if (!plan.Heading() || !plan.Main_Route() || !plan.Alternate() || !plan.Short_Plan()) return;
    plan.Leg_List();
    m.Load_Note = plan.note;
    Init_Load();
    Load_Freq_Lines();
    Custom_Init();
    Load_Plan_Texts(plan.header);
    Txt_Sel_Flightplan.Text("");
    Cmd_FS2K_Pref.Enabled(true);
    TabStrip1.TabIndex(1);
}

void frm_XVK_FS::CmdLoad_Click() {
    Lbl_Stat.Caption("");
    CMDialog1.CancelError(true);
    CMDialog1.DialogTitle("Open Segment File ..");
    CMDialog1.InitDir(prg_.installation().suite_path("Flplan\\Segment"));
    CMDialog1.Filter("Segment-Files (*.RLS;*.PBR;*.IFT)|*.RLS;*.PBR;*.IFT");
    CMDialog1.FileName("");
    CMDialog1.FilterIndex(1);
    if (!CMDialog1.ShowOpen()) return;
    std::string path = CMDialog1.FileName();
    if (path.empty()) return;
    Load_FLP(path);
    // Whatever the load did.
    for (ui::TextBox* t : {&Txt_Svia, &Txt_Dvia, &Txt_Avia, &Txt_SCross, &Txt_DCross, &Txt_ACross})
        t->Text("");
    Caption(s().main_title + " - " + CMDialog1.FileTitle());
    TabStrip1.TabIndex(1);
    const std::string prompt = "Select initial position, title and description for FS 2002 Files..";
    // What became of a direct alternate comes first.
    Lbl_Stat.Caption(s().Load_Note.empty() ? prompt : s().Load_Note + " " + prompt);
    if (Txt_Svia.Enabled()) Txt_Svia.SetFocus();
}

} // namespace simexport
