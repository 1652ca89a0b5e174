#include "planner/mainwin/main_program.h"

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loaders.h"
#include "planner/data/loaders/loading.h"
#include "planner/data/preferences.h"
#include "planner/data/request_binding.h"
#include "planner/mainwin/calc_parts.h"
#include "planner/windows/frm_apt.h"
#include "planner/windows/frm_mailer.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/frm_pref.h"
#include "planner/windows/frm_schedule.h"
#include "planner/windows/frm_wind.h"
#include "platform/registry/registry.h"
#include "platform/ui/host.h"
#include "shared/settings/registry_path.h"
#include "shared/time/local_clock.h"
#include "shared/windows/frm_about.h"
#include "shared/windows/frm_xvkhello.h"
#include "shared/windows/setup_completion.h"
#include "shared/windows/suite_programs.h"
#include "shared/windows/working_folder.h"

namespace planner {

namespace {

std::string Missing_Text(const std::string& file) {
    return "Incomplete Installation : File " + file + " not found !   ";
}

std::string Two(int v) {
    return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
}

} // namespace

MainProgram::~MainProgram() = default;

MainProgram::MainProgram(const ui::ProgramOptions& options) : Program(options) {
    ld_ = install_loading_handlers(*this);
    apt_ = std::make_unique<Frm_APT>(*this, ld_->cboAPT, [this] {
        std::string missing;
        Load_APT(*ld_, missing);
    });
    // The year the windows print is the program's own clock's, as a driven run fixes it.
    const auto year = [this] { return static_cast<int>(local_clock.today().year); };
    hello_ = std::make_unique<shared::Frm_XvkHello>(host(), year);
    wind_ = std::make_unique<frm_Wind>(*this);
    metar_ = std::make_unique<Frm_METAR>(*this, *ld_);
    sched_ = std::make_unique<Frm_SCHEDULE>(*this, ld_->cboAPT);
    mailer_ = std::make_unique<Frm_MAILER>(*this);
    pref_ = std::make_unique<Frm_PREF>(*this, [this] { Save_Preferences(); });
    const auto registry = std::make_shared<platform::registry::Registry>(
        platform::registry::Registry::for_installation(install()));
    about_ = std::make_unique<shared::frmAbout>(
        host(), shared::AboutIdentity{},
        [registry](const std::string& key, const std::string& name, std::string& value) {
            value = registry->read_string(platform::registry::Root::LocalMachine, key, name);
            return !value.empty();
        },
        year);
    for (ui::Form* f : std::initializer_list<ui::Form*>{
             apt_.get(), hello_.get(), wind_.get(), metar_.get(), sched_.get(), mailer_.get(),
             about_.get(), pref_.get(), &mailer_->Address_Book(), &mailer_->Preferences()})
        register_form(*f);
    assemble_calculation();
    setup_running = [this] { return host().program_running(Suite_Path("XVK_DSET.exe")); };

    frm_MANAGER& m = frm_manager();
    Place_Loader_Controls();
    if (small_screen()) {
        m.Design_Small();
        // The buttons under the panels share the row anew, so "STOPS / EROPS" is whole.
        int left = 94;
        for (ui::CommandButton* b :
             {&ld_->Cmd_EROPS, &ld_->Cmd_PBR, &ld_->Cmd_INFLT, &ld_->Cmd_OUT}) {
            b->Move(left, b->Top(), 1380, b->Height());
            left += 1440;
        }
        // The cruise mode's name and code stay whole in the narrower level panel: the box
        // reaches to the panel's frame.
        ld_->Cbo_CRUMod.FontSize(7);
        m.Lbl_CruMAX.Width(390);
        ld_->Cbo_CRUMod.Move(3360, ld_->Cbo_CRUMod.Top(), 2400, ld_->Cbo_CRUMod.Height());
    }
    // In both layouts the cruise mode box shows the mode's name and its file whole ("NORMAL
    // CRUISE M78      NCR.CRS"): the ENTER button gives up a quarter of its breadth, the
    // maximum level stands beside it and the box reaches from there to the frame.
    {
        ui::CommandButton& enter = m.Cmd_FLProf;
        enter.Width(enter.Width() * 3 / 4);
        m.Lbl_CruMAX.Move(enter.Left() + enter.Width() + 45, m.Lbl_CruMAX.Top(), 330,
                          m.Lbl_CruMAX.Height());
        const int left = m.Lbl_CruMAX.Left() + m.Lbl_CruMAX.Width();
        ld_->Cbo_CRUMod.Move(left, ld_->Cbo_CRUMod.Top(), m.Frame_FLSel.Width() - 75 - left,
                             ld_->Cbo_CRUMod.Height());
    }
    m.on_load = [this] { in_startup_ = startup(); };
    m.on_unload = [this](int&) { Form_Unload(); };
    m.on_key_down = [this](int& k, int s) { Form_KeyDown(k, s); };
    m.Timer1.on_timer = [this] { Timer1_Timer(); };
    m.Toolbar1.on_button_click = [this](int p) { Toolbar1_ButtonClick(p); };
    wire_menus();
    wire_panels();
    wire_fuel_and_wind();
}

void MainProgram::Place_Loader_Controls() {
    frm_MANAGER& m = frm_manager();
    Loading& ld = *ld_;
    ld.Cbo_CRUMod.Container(&m.Frame_FLSel);
    // Wide enough for the mode's name at the start of each header ("LONG RANGE CRUISE M76").
    ld.Cbo_CRUMod.Move(4440, 750, 2820, 315);
    ld.Lbl_CRUREM.Container(&m.Frame_FLSel);
    ld.Lbl_CRUREM.Move(120, 1140, 7140, 255);
    ld.cbo_FLEET.Move(5700, 450, 1560, 315);
    ld.Lbl_ZFWEXP.Move(120, 1770, 1200, 255);
    int left = 120;
    for (ui::CommandButton* b : {&ld.Cmd_EROPS, &ld.Cmd_PBR, &ld.Cmd_INFLT, &ld.Cmd_OUT}) {
        b->Move(left, 9960, 1620, 420);
        left += 1740;
    }
    ld.Cmd_Calc.Move(7680, 9960, 7440, 420);
    ld.Cmd_PBR.Caption("P&BR");
    ld.Cmd_INFLT.Caption("&INFLIGHT");
    ld.Cmd_EROPS.ToolTipText("Select STOPS / EROPS Scenario ..");
    ld.Cmd_INFLT.ToolTipText("Inflight Planning for selected Route ...");
    ld.Cmd_PBR.ToolTipText("PBR-Planning for selected Route ...");
    ld.Cmd_OUT.ToolTipText("Show Output-Window of calculated Route(s)");
    ld.Cmd_Calc.ToolTipText("Proceed Calculation(s)");
}

void MainProgram::start() {
    frm_manager().Load();
    if (host().ended() || !in_startup_) return;
    frm_manager().Show();
}

bool MainProgram::Suite_Exists(std::string_view program_file) const {
    return shared::Suite_Exists(install(), program_file);
}

std::string MainProgram::Suite_Path(std::string_view program_file) const {
    return shared::Suite_Path(install(), program_file);
}

bool MainProgram::Start_Suite(std::string_view program_file) {
    return shared::Start_Suite(host(), install(), program_file);
}

void MainProgram::Read_Dev_Key() {
    dev_key_setting_ = kDevKeyDefault;
    dev_key_in_file_ = false;
    const auto text = install().read_lines(kPrefFile);
    if (!text) return;
    const std::string tag = std::string(kDevKeySetting) + "=";
    for (const std::string& line : text->lines)
        if (line.rfind(tag, 0) == 0) {
            dev_key_setting_ = line.substr(tag.size());
            dev_key_in_file_ = true;
        }
}

void MainProgram::Save_Preferences() {
    if (!PREF_Save(*this) || !dev_key_in_file_) return;
    // The preferences writer knows only its own keys: the developer key is put back after them.
    auto text = install().read_lines(kPrefFile);
    if (!text) return;
    std::vector<std::string> lines = text->lines;
    lines.push_back(std::string(kDevKeySetting) + "=" + dev_key_setting_);
    if (!install().write_lines_atomic(kPrefFile, lines)) PREF_Not_Written(*this);
}

void MainProgram::end_startup() {
    hello_->Unload();
    host().mouse_pointer(ui::vbDefault);
}

bool MainProgram::startup() {
    frm_MANAGER& m = frm_manager();
    ui::Host& h = host();
    Init_State();
    // Nothing is written (not even the log) into a folder that is no installation.
    if (!shared::Installation_Found(h, install(), shared::SettingsFile::read_later)) return false;
    // 1-4: the data-request library, the log and the clock.
    if (small_screen()) {
        // No locale call; the log of this build is started afresh under its own name.
        fman.log_name = "XVL_debug.log";
        Debug_Log("!");
    } else {
        Request_Locale(*this);
    }
    Request_Version(*this);
    Timer1_Timer();
    // Without its folder the program can read nothing: it has said so and ended.
    if (Request_WorkDir(*this) < 0) return false;

    // 5: a new installation is completed by the set-up tool first. The start-up waits for it,
    // so that nothing is read while the set-up still writes it.
    shared::Complete_Setup(h, install(), {setup_running, setup_wait_limit});

    // 6: without the navigation indexes the index builder makes them first.
    if (!install().file_exists("NAVDB\\map.ind")) {
        h.MsgBox("Could not find Indexfiles for Navdatabase      \rgoing to create first!    ",
                 ui::vbOKOnly | ui::vbExclamation, "INDEX ACCESS ERROR..");
        Start_Suite("XVK_NAVIND.exe");
        h.end_program();
        return false;
    }

    // 7: a narrow screen hands over to the low-resolution program.
    if (!small_screen() && h.screen_width() < 15000 && Suite_Exists("XVK2002_L.exe")) {
        Start_Suite("XVK2002_L.exe");
        h.end_program();
        return false;
    }

    // 8.
    fman.browser_cmd = shared::settings::Browser_Command(install());

    // 9: the splash.
    hello_->Load();
    hello_->Label1(1).Caption("Loading XVK ...");
    hello_->Show();
    hello_->Refresh();
    h.mouse_pointer(ui::vbHourglass);

    // 10.
    if (small_screen())
        m.Move(m.Left(), m.Top(), 12000, 9000);
    else
        m.Move(m.Left(), m.Top(), 15360, 11520);
    m.Move((h.screen_width() - m.Width()) / 2, (h.screen_height() - m.Height()) / 2, m.Width(),
           m.Height());

    // 11: the secondary windows, loaded hidden until shut-down.
    apt_->Load();
    wind_->Load();
    metar_->Load();
    hello_->Refresh();
    load_calc_windows();

    // 12: preferences.
    if (!PREF_Read(*this)) {
        end_startup();
        h.end_program_failed();
        return false;
    }
    Read_Dev_Key();

    // 13-14.
    fman.crt_code = "AA";
    if (const auto refused = Load_CRT(*ld_, fman.crt_code)) {
        // No rules stand for the code, so the first route point that names one loads again.
        fman.crt_code.clear();
        h.MsgBox(*refused + "  ", ui::vbOKOnly | ui::vbExclamation, "FILE ERROR ..");
    }
    std::string missing;
    Load_APT(*ld_, missing);
    if (missing == "apt.dat") {
        h.MsgBox(Missing_Text("apt.dat"), ui::vbOKOnly | ui::vbCritical, "FILE OPEN ERROR ...");
        end_startup();
        h.end_program_failed();
        return false;
    }
    ld_->cboAPT.ListIndex(-1);
    fman.apt_target = 0;

    // 16.
    if (!install().file_exists("Aircraft\\AIRLN.dat")) {
        h.MsgBox(Missing_Text("AIRLN.dat"), ui::vbOKOnly | ui::vbCritical, "FILE OPEN ERROR ...");
        end_startup();
        h.end_program_failed();
        return false;
    }
    AIRLN_Load(*ld_);
    fman.rte_ofs = 50;

    // 18: the tool programs present.
    const bool router = Suite_Exists("XVK_ROUT.exe");
    m.mnu_Edit_RT.Enabled(router);
    m.Toolbar1.ButtonVisible(15, router);
    m.mnu_AcftEd.Enabled(Suite_Exists("XVK_ACED.exe"));
    m.mnu_ArlnEd.Enabled(Suite_Exists("Pelorix.exe"));
    if (Suite_Exists("XVK_FS.exe")) {
        m.t32.Visible(true);
        m.mnu_MSFS.Visible(true);
    }

    // 19-22.
    fman.main_title = m.Caption();
    MAINPAGE(*ld_);
    SCHED_Load(*ld_, 2);
    end_startup();
    return true;
}

std::string MainProgram::Clock_Text(shared::UtcSeconds t) {
    const shared::CivilDate d = shared::Civil_Of(t);
    std::int64_t secs = t % shared::kSecondsPerDay;
    if (secs < 0) secs += shared::kSecondsPerDay;
    const int hour = static_cast<int>(secs / 3600), minute = static_cast<int>(secs / 60 % 60);
    return std::to_string(d.year) + "." + Two(d.month) + "." + Two(d.day) + " - " + Two(hour) +
           ":" + Two(minute);
}

void MainProgram::Timer1_Timer() {
    Clock_UTC(*this);
    if (small_screen()) return;
    frm_MANAGER& m = frm_manager();
    m.Lbl_LOCTM.Caption("System Time: " +
                        Clock_Text(shared::Calendar_Seconds_Of(local_clock.now())));
    m.Lbl_UTCTM.Caption("UTC (GMT) : " + Clock_Text(fman.utc_now));
}

void MainProgram::Form_KeyDown(int& key_code, int /*shift*/) {
    // F1 opens the program's help file, as QUICK - HELP does.
    if (key_code == ui::vbKeyF1) {
        Help();
        return;
    }
    if (key_code != ui::vbKeyF12) return;
    auto upper = [](std::string s) {
        for (char& c : s)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        return s;
    };
    const std::string key = upper(dev_key_setting_);
    if (small_screen() || fman.dev_key != key) {
        const std::string answer =
            host().InputBox("Enter Developer-Key below!   ", "Developer-Key:", "");
        if (key.empty() || upper(answer) != key) return;
        if (!small_screen()) fman.dev_key = key;
    }
    frm_dbg().Show();
}

void MainProgram::Form_Unload() {
    for (ui::Form* f : std::initializer_list<ui::Form*>{apt_.get(), wind_.get(), metar_.get()})
        f->Unload();
    if (ui::Form* report = form("Frm_REPORT")) report->Unload();
    frm_dbg().Unload();
    if (ui::Form* stops = form("Frm_STOPS")) stops->Unload();
    host().end_program();
}

std::unique_ptr<ui::Program> make_main_program(const ui::ProgramOptions& options) {
    return std::make_unique<MainProgram>(options);
}

} // namespace planner
