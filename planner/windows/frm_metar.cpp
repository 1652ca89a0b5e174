// The weather window's design, load and output panel: the lookup of METAR and TAF reports,
// the flight's airports, CLEAR and PRINT.
#include "planner/windows/frm_metar.h"

#include <cstdint>
#include <vector>

#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/program.h"
#include "platform/printer/printer.h"
#include "platform/text/compare.h"
#include "platform/text/lines.h"
#include "shared/print/check_pfont.h"
#include "shared/text/columns.h"

namespace planner {

// The handlers are attached after the design, so setting captions and values there does not run
// them on a half-built window.
Frm_METAR::Frm_METAR(Program& program, Loading& loading)
    : ui::Form(program.host(), "Frm_METAR"), prg_(program), ld_(loading) {
    Design();
    Wire();
}

void Frm_METAR::Design() {
    Caption("METAR and TAF");
    // The panels lie apart at design; the load step puts them on one another.
    Move(0, 0, 17640, 11640);
    BorderStyle(1);
    MaxButton(false);
    add(Pic_DB, "Pic_DB");
    Pic_DB.Move(0, 0, 12000, 4680);
    add(Pic_OUT, "Pic_OUT");
    Pic_OUT.Move(0, 5760, 12000, 4680);
    add(Pic_SET, "Pic_SET");
    Pic_SET.Move(12000, 0, 5520, 4680);
    Design_Output();
    Design_File_Set();
    Design_Set_Editor();
    add(Lbl_LastDLOAD, "Lbl_LastDLOAD");
    Lbl_LastDLOAD.Caption("LAST DOWNLOAD:");
    Lbl_LastDLOAD.Move(120, 4830, 5400, 255);
    add(Cmd_Request, "Cmd_Request");
    Cmd_Request.Caption("REQUEST WEATHER");
    Cmd_Request.Move(6720, 4770, 2400, 375);
    add(Cmd_OK, "Cmd_OK");
    Cmd_OK.Caption("DONE");
    Cmd_OK.Move(9360, 4770, 2400, 375);
}

// Places the output panel from one table. The positions count from the corner of Pic_OUT, so the
// panel can be moved as a whole at load.
void Frm_METAR::Design_Output() {
    struct At {
        ui::Control* c;
        const char* name;
        int left, top, width, height;
    };
    // The table reaches the controls through their common base, which is enough to add and place
    // them. Captions and values need the real types and are set one by one below.
    const At parts[] = {
        {&Label1, "Label1", 120, 60, 9000, 255},
        {&Txt_ICAO, "Txt_ICAO", 120, 360, 900, 315},
        {&Chk_METAR, "Chk_METAR", 1140, 360, 1000, 255},
        {&Chk_STAF, "Chk_STAF", 2220, 360, 1300, 255},
        {&Chk_LTAF, "Chk_LTAF", 3600, 360, 1300, 255},
        {&Cmd_ADD, "Cmd_ADD", 120, 780, 1200, 375},
        {&Cmd_RTAPT, "Cmd_RTAPT", 1440, 780, 1200, 375},
        {&Cmd_Clear, "Cmd_Clear", 2760, 780, 1200, 375},
        {&Cmd_PRINT, "Cmd_PRINT", 4080, 780, 1200, 375},
        {&File2, "File2", 6240, 360, 2760, 840},
        {&Cmd_SelSet, "Cmd_SelSet", 9120, 360, 1320, 375},
        {&Cmd_EDSET, "Cmd_EDSET", 9120, 780, 1320, 375},
        {&Lbl_REMARKS, "Lbl_REMARKS", 6240, 1260, 5640, 255},
        {&Txt_METAR, "Txt_METAR", 120, 1560, 11760, 3000},
    };
    for (const At& a : parts) {
        add(*a.c, a.name);
        a.c->Container(&Pic_OUT);
        a.c->Move(a.left, a.top, a.width, a.height);
    }
    Label1.Caption("Flight related :    Airport Sets :");
    Chk_METAR.Caption("METAR");
    // METAR is the one report ticked at the start, so a first search works without further choice.
    Chk_METAR.Value(1);
    Chk_STAF.Caption("SHORT TAF");
    Chk_LTAF.Caption("LONG TAF");
    Cmd_ADD.Caption("SEARCH");
    Cmd_RTAPT.Caption("AIRPORTS");
    Cmd_Clear.Caption("CLEAR");
    Cmd_PRINT.Caption("&PRINT");
    Cmd_SelSet.Caption("SHOW SET");
    Cmd_SelSet.Enabled(false);
    Cmd_EDSET.Caption("SET EDITOR");
    Txt_METAR.MultiLine(true);
    Txt_METAR.Locked(true);
    Txt_METAR.ScrollBars(2);
    ui::Font courier;
    courier.name = "Courier New";
    courier.size = 8.25;
    Txt_METAR.Font(courier);
}

void Frm_METAR::Design_File_Set() {
    static constexpr const char* kSlotCaptions[kWeatherSlots] = {
        "Upper Winds 00Z", "Upper Winds 06Z", "Upper Winds 12Z", "Upper Winds 18Z",
        "METAR File",      "STAF File",       "LTAF File"};
    // One index ties an option button to the label with its file name. The order of the captions
    // matters, since ADD_IT reads labels 4, 5 and 6 as the METAR, STAF and LTAF files. Rows are
    // 540 apart, from 240 for slot 0 to 3480 for slot 6.
    for (int i = 0; i < kWeatherSlots; ++i) {
        ui::OptionButton& o = Opt_Wsel.add(i);
        o.Caption(kSlotCaptions[i]);
        o.Move(120, 240 + i * 540, 2280, 315);
        ui::Label& l = Lbl_Wsel.add(i);
        // Stands for a slot without a file; Slots() hands this text on like any file name.
        l.Caption(kNoSlotFile);
        l.Move(2520, 240 + i * 540, 2400, 315);
    }
    add(Opt_Wsel, "Opt_Wsel");
    add(Lbl_Wsel, "Lbl_Wsel");
    // The elements get their container in a second pass, after both control arrays have been added
    // to the form.
    for (int i = 0; i < kWeatherSlots; ++i) {
        Opt_Wsel(i).Container(&Pic_DB);
        Lbl_Wsel(i).Container(&Pic_DB);
    }
    struct At {
        ui::Control* c;
        const char* name;
        int left, top, width, height;
    };
    const At parts[] = {
        {&Cmd_MOVE, "Cmd_MOVE", 5160, 1800, 600, 375},
        {&File1, "File1", 6000, 240, 5760, 3240},
        {&Cmd_LOAD_Set, "Cmd_LOAD_Set", 6000, 3600, 1800, 375},
        {&Cmd_SAVE_Set, "Cmd_SAVE_Set", 7920, 3600, 1800, 375},
        {&Lbl_SetFile, "Lbl_SetFile", 6000, 4140, 5760, 255},
    };
    for (const At& a : parts) {
        add(*a.c, a.name);
        a.c->Container(&Pic_DB);
        a.c->Move(a.left, a.top, a.width, a.height);
    }
    Cmd_MOVE.Caption(">");
    Cmd_LOAD_Set.Caption("LOAD SET");
    Cmd_SAVE_Set.Caption("SAVE SET");
    Lbl_SetFile.Caption("unknown.wcf");
}

void Frm_METAR::Design_Set_Editor() {
    struct At {
        ui::Control* c;
        const char* name;
        int left, top, width, height;
    };
    const At parts[] = {
        {&Lst_APTSET, "Lst_APTSET", 120, 480, 1800, 4080},
        {&Txt_ICAOSET, "Txt_ICAOSET", 2160, 480, 900, 315},
        {&Txt_REMARKS, "Txt_REMARKS", 2160, 1200, 3240, 315},
        {&Cmd_SETADD, "Cmd_SETADD", 2160, 1800, 1560, 375},
        {&Cmd_CLEARSET, "Cmd_CLEARSET", 3840, 1800, 1560, 375},
        {&Cmd_APTDEL, "Cmd_APTDEL", 2160, 2340, 1560, 375},
        {&Cmd_EXITSET, "Cmd_EXITSET", 3840, 2340, 1560, 375},
    };
    for (const At& a : parts) {
        add(*a.c, a.name);
        a.c->Container(&Pic_SET);
        a.c->Move(a.left, a.top, a.width, a.height);
    }
    const struct {
        const char* text;
        int left, top;
    } captions[] = {
        {"Airport List of Set :", 120, 180},
        {"Enter Airport ICAO :", 2160, 180},
        {"REMARKS :", 2160, 900},
    };
    // Serves as the index of the next label and, after the loop, as their number, so a caption
    // added to the table is also put into the panel.
    int k = 0;
    for (const auto& c : captions) {
        ui::Label& l = Label2.add(k++);
        l.Caption(c.text);
        l.Move(c.left, c.top, 2040, 255);
    }
    add(Label2, "Label2");
    for (int i = 0; i < k; ++i) Label2(i).Container(&Pic_SET);
    Cmd_SETADD.Caption("SAVE SET");
    Cmd_CLEARSET.Caption("CLEAR SET");
    Cmd_APTDEL.Caption("DELETE LINE");
    Cmd_APTDEL.Enabled(false);
    Cmd_EXITSET.Caption("EXIT");
}

// Joins the controls to their handlers in one place. A double click in File1 does the same as the
// move button.
void Frm_METAR::Wire() {
    on_load = [this] { Form_Load(); };
    Txt_ICAO.on_change = [this] { Txt_ICAO_Change(); };
    Txt_ICAO.on_key_down = [this](int& k, int) {
        // Enter counts only while SEARCH is enabled, that is with four characters typed, and while
        // the window is visible to take the focus. Other keys pass through unchanged.
        if (k != ui::vbKeyReturn || !Cmd_ADD.Enabled() || !Visible()) return;
        // The Enter only moves on: it must not press SEARCH, which now has the focus.
        k = 0;
        Cmd_ADD.SetFocus();
    };
    Cmd_ADD.on_click = [this] { Cmd_ADD_Click(); };
    Cmd_RTAPT.on_click = [this] { Cmd_RTAPT_Click(); };
    Cmd_Clear.on_click = [this] { Cmd_Clear_Click(); };
    Cmd_PRINT.on_click = [this] { Cmd_PRINT_Click(); };
    // Hides without unloading, so the collected reports are still there when the window is shown
    // again.
    Cmd_OK.on_click = [this] { Hide(); };
    Opt_Wsel.on_click = [this](int i) { Opt_Wsel_Click(i); };
    Cmd_MOVE.on_click = [this] { Cmd_MOVE_Click(); };
    File1.on_dbl_click = [this] { Cmd_MOVE_Click(); };
    Cmd_LOAD_Set.on_click = [this] { Cmd_LOAD_Set_Click(); };
    Cmd_SAVE_Set.on_click = [this] { Cmd_SAVE_Set_Click(); };
    File2.on_click = [this] { File2_Click(); };
    Cmd_SelSet.on_click = [this] { Cmd_SelSet_Click(); };
    Cmd_EDSET.on_click = [this] { Cmd_EDSET_Click(); };
    Txt_ICAOSET.on_change = [this] { Txt_ICAOSET_Change(); };
    Txt_ICAOSET.on_key_down = [this](int& k, int) {
        if (k == ui::vbKeyReturn) Txt_ICAOSET_Enter();
    };
    Lst_APTSET.on_click = [this] { Lst_APTSET_Click(); };
    Cmd_APTDEL.on_click = [this] { Cmd_APTDEL_Click(); };
    Cmd_CLEARSET.on_click = [this] { Cmd_CLEARSET_Click(); };
    Cmd_SETADD.on_click = [this] { Cmd_SETADD_Click(); };
    Cmd_EXITSET.on_click = [this] { Cmd_EXITSET_Click(); };
    Cmd_Request.on_click = [this] { Cmd_Request_Click(); };
}

void Frm_METAR::Form_Load() {
    // Must run before the panels move, since their design positions give the window size: 12000
    // from the left edge of Pic_SET and 5760 from the top of Pic_OUT. After the moves below, those
    // values would be 6480 and 0.
    Width(Pic_SET.Left());
    Height(Pic_OUT.Top());
    center_on_screen();
    Pic_OUT.Move(Pic_DB.Left(), Pic_DB.Top(), Pic_OUT.Width(), Pic_OUT.Height());
    // Sets the editor panel flush with the right edge of Pic_DB: 0 + 12000 - 5520 puts it at 6480.
    Pic_SET.Move(Pic_DB.Left() + Pic_DB.Width() - Pic_SET.Width(), Pic_DB.Top(), Pic_SET.Width(),
                 Pic_SET.Height());
    Cmd_PRINT.Enabled(false);
    Cmd_ADD.Enabled(false);
    File1.Path(prg_.install().suite_path("Weather"));
    File1.Pattern("*.WCF");
    // The folder is created when missing, before File2 is pointed at it.
    if (!prg_.install().folder_exists(kAirportSetFolder))
        prg_.install().make_folder(kAirportSetFolder);
    File2.Path(prg_.install().suite_path(kAirportSetFolder));
    File2.Pattern("*.MST");
    // No slot is chosen after loading; -1 lies below the slot indices, which begin at 0.
    wsel = -1;
    set_name.clear();
}

void Frm_METAR::METAR_Last() {
    // The leading :: is needed. Inside the class the plain name would find this method, which
    // takes no argument, and not the function of the namespace.
    Lbl_LastDLOAD.Caption(::planner::METAR_Last(ld_));
}

// Looks up the airport in Txt_ICAO once for each ticked report type, in the order METAR, STAF,
// LTAF. With the alias option on, the files are those assigned to the slots; otherwise they are
// the newest ones recorded in prg_.fman.
void Frm_METAR::ADD_IT() {
    const bool alias = prg_.frm_manager().Opt_Alias.Value();
    const MDL_FMAN& s = prg_.fman;
    struct Kind {
        ui::CheckBox& box;
        std::string file;
        const char* word;
    };
    const Kind kinds[] = {
        {Chk_METAR, alias ? Lbl_Wsel(4).Caption() : s.metar_newest, "METAR"},
        {Chk_STAF, alias ? Lbl_Wsel(5).Caption() : s.staf_newest, "STAF"},
        {Chk_LTAF, alias ? Lbl_Wsel(6).Caption() : s.ltaf_newest, "LTAF"},
    };
    for (const Kind& k : kinds)
        if (k.box.Value() == 1) OUT_DO(k.file, k.word);
}

// Appends the reports for the airport in Txt_ICAO to the output box, or a line saying that there
// are none. The code is read from the box and not passed in, so callers must fill Txt_ICAO first.
void Frm_METAR::OUT_DO(const std::string& file_name, const std::string& kind) {
    host().mouse_pointer(ui::vbHourglass);
    // Any word other than METAR and STAF falls to the long TAF box.
    ui::CheckBox& box = kind == "METAR" ? Chk_METAR : kind == "STAF" ? Chk_STAF : Chk_LTAF;
    // Only a plain name inside the weather folder is read.
    const std::optional<std::filesystem::path> path =
        platform::fs::is_plain_name(file_name)
            ? prg_.install().resolve_inside(kMetarFolder, file_name)
            : std::nullopt;
    // These are views and not copies, so they are turned into output text here, before the cache
    // is asked again.
    std::vector<std::string_view> records;
    std::string_view cut;
    const MetarFileCache::Lookup found = path ? cache_.lookup(*path, Txt_ICAO.Text(), records, &cut)
                                              : MetarFileCache::Lookup::no_file;
    // A file that holds no report is no source, as a missing one is not.
    if (found == MetarFileCache::Lookup::no_file || found == MetarFileCache::Lookup::unreadable ||
        found == MetarFileCache::Lookup::too_large) {
        // The pointer goes back to normal before the message box, which waits for the user.
        host().mouse_pointer(ui::vbDefault);
        host().MsgBox(" File " + file_name +
                          (found == MetarFileCache::Lookup::no_file ? " not found !     "
                           : found == MetarFileCache::Lookup::too_large
                               ? " is too large (more than 8 MB) and is not read !     "
                               : " can not be read !     "),
                      ui::vbCritical, "OPEN FILE ERROR!");
        // Clearing the tick stops ADD_IT from asking for this file again. When AIRPORTS looks up
        // five codes and the STAF file is missing, the user sees one message and not five.
        box.Value(0);
        // The header names the newest download; it must not stand over a text that file
        // could not give.
        if (&box == &Chk_METAR && file_name == prg_.fman.metar_newest)
            Lbl_LastDLOAD.Caption(::planner::METAR_Last(ld_) + kUnreadableDownload);
        return;
    }
    // Starts from the text already shown, so results pile up over several searches until CLEAR
    // empties the box.
    std::string out = Txt_METAR.Text();
    for (const std::string_view r : records) {
        out += Metar_Entry(kind, r);
        // Compares place and length, not the characters: only the very record the cache marked as
        // cut gets the remark, even if another record has the same text.
        if (r.data() == cut.data() && r.size() == cut.size()) out += Metar_Incomplete(kind);
    }
    // Names the type and the code searched for, so an airport without a report still leaves a
    // trace in the output.
    if (records.empty()) out += Metar_Not_Found(kind, Txt_ICAO.Text());
    Txt_METAR.Text(out);
    host().mouse_pointer(ui::vbDefault);
}

// Keeps the code at no more than four characters, in capitals: "eddfx" becomes "eddf" and then
// "EDDF". SEARCH is available only at exactly four.
void Frm_METAR::Txt_ICAO_Change() {
    std::string t = Txt_ICAO.Text();
    if (t.size() > 4) {
        t.resize(4);
        Txt_ICAO.Text(t);
    }
    if (t.size() == 4) {
        // Writes only when something changes. If setting the text raises on_change again, the next
        // pass finds capitals already and the chain ends.
        if (platform::text::to_upper(t) != t) Txt_ICAO.Text(platform::text::to_upper(t));
        Cmd_ADD.Enabled(true);
    } else {
        // A shorter code also turns PRINT off, which is why End_Lookup sets PRINT after it has
        // emptied the box.
        Cmd_ADD.Enabled(false);
        Cmd_PRINT.Enabled(false);
    }
}

// Closes a search. The order matters: emptying the box can switch PRINT off through
// Txt_ICAO_Change, so PRINT is decided last, by whether the output holds more than four
// characters.
void Frm_METAR::End_Lookup() {
    Txt_ICAO.Text("");
    if (Visible()) Txt_ICAO.SetFocus();
    Cmd_PRINT.Enabled(Txt_METAR.Text().size() > 4);
}

void Frm_METAR::Cmd_ADD_Click() {
    Lbl_REMARKS.Caption("");
    ADD_IT();
    End_Lookup();
}

// Looks up the airports of the flight one after the other, first the route and then the
// alternates, and gathers all the reports in the output box.
void Frm_METAR::Cmd_RTAPT_Click() {
    Lbl_REMARKS.Caption("");
    const frm_MANAGER& m = prg_.frm_manager();
    const auto look_up = [this](std::string_view line) {
        // The first four columns of a list line or caption are the airport code. It goes through
        // Txt_ICAO because OUT_DO takes its search key from there.
        Txt_ICAO.Text(std::string(shared::Cols(line, 1, 4)));
        ADD_IT();
    };
    // The list of stops is used only when the calculate button's caption mentions STOPS and the
    // list is attached and not empty. The pointer is tested before its count is read. Otherwise
    // departure and destination stand for the route.
    const bool scenario = ld_.Cmd_Calc.Caption().find("STOPS") != std::string::npos && Lst_EAPT &&
                          Lst_EAPT->ListCount() > 0;
    if (scenario) {
        for (int i = 0; i < Lst_EAPT->ListCount(); ++i) look_up(Lst_EAPT->List(i));
    } else {
        look_up(m.Lbl_DEPAPT.Caption());
        look_up(m.Lbl_DESAPT.Caption());
    }
    // Looks at the first five lines at most. A line marked as unused is skipped but still counts
    // towards the five.
    for (int i = 0; i < m.Lst_AltApt.ListCount() && i < 5; ++i) {
        const std::string slot = m.Lst_AltApt.List(i);
        if (slot.find(kNone) == std::string::npos) look_up(slot);
    }
    End_Lookup();
    // End_Lookup has put the focus on the code box; after a whole route it moves on to the text,
    // ready for reading.
    if (Visible()) Txt_METAR.SetFocus();
}

// The ticks of the report types are left as they are, including those OUT_DO removed after a
// failed read.
void Frm_METAR::Cmd_Clear_Click() {
    Txt_METAR.Text("");
    Txt_ICAO.Text("");
    Lbl_REMARKS.Caption("");
    Cmd_PRINT.Enabled(false);
}

void Frm_METAR::Cmd_PRINT_Click() {
    if (Txt_METAR.Text().empty()) return;
    std::int16_t found = 0;
    shared::Check_PFONT(found, prg_.fman.pfont, host(), {});
    // Check_PFONT answers through its first argument, and any value but -1 ends the print before a
    // printer object is made.
    if (found != -1) return;
    platform::printer::Printer p(host());
    p.FontName(prg_.fman.pfont);
    p.FontSize(10);
    p.ScaleLeft(-1000); // every line starts 1000 twips in from the edge
    const auto line = [&p](std::string_view text) { p.Print(text); };
    line("");
    line("");
    p.FontBold(true);
    line("METAR and TAF : ");
    p.FontBold(false);
    line("");
    // Before the first calculation the short plan is empty: an empty line stands for it.
    line(Lst_OS && Lst_OS->ListCount() > 0 ? Lst_OS->List(0) : std::string());
    line("");
    // The box text is split so that each of its lines is a print call of its own and starts at the
    // same left margin.
    for (const std::string& l : platform::text::split_lines(Txt_METAR.Text()).lines) line(l);
    // Puts the margin back to zero before the document is closed.
    p.ScaleLeft(0);
    // A print the printer refused must not look done.
    if (!p.EndDoc())
        host().MsgBox("The METAR and TAF could not be printed !   ", ui::vbCritical,
                      "PRINT ERROR ..");
}

// Copies the file names shown beside the slots, in slot order. The labels are the place these
// names are kept, so a slot without a file yields its placeholder text and not an empty string.
WeatherSlots Frm_METAR::Slots() const {
    WeatherSlots s;
    for (int i = 0; i < kWeatherSlots; ++i) s[static_cast<std::size_t>(i)] = Lbl_Wsel(i).Caption();
    return s;
}

} // namespace planner
