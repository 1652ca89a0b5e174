// The weather window on a fresh copy of the main-window fixture installation: the METAR file
// reader and its lookup, the code box, AIRPORTS, PRINT, the weather slots and wind sets, the
// airport sets and their editor, REQUEST WEATHER and the close box.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "planner/data/frm_manager.h"
#include "planner/data/loaders/loading.h"
#include "planner/windows/frm_metar.h"
#include "planner/windows/metar_file.h"
#include "planner/windows/weather_sets.h"
#include "tests/planner/mainwin/mainwin_fixture.h"
#include "tests/support/slurp.h"

namespace {

namespace fs = std::filesystem;
using mainwin_test::Started;

using test_support::Slurp;

void Write(const fs::path& p, const std::string& data) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << data;
}

// Heading, LF, station and report, LF, continuation, CR: the form of every record.
const std::string kEidw = "SA 151200\nEIDW 151200Z 24012KT 9999 FEW025 08/04 Q1012\nRMK AO2\r\n";

struct Weather {
    Started s;
    planner::MainProgram* p = nullptr;
    fs::path metar;
    explicit Weather(const std::string& name) : s(name) { metar = s.dir / "Weather" / "METAR"; }
    planner::Frm_METAR& start() {
        p = &s.make();
        p->start();
        return p->metar();
    }
    int Boxes(const std::string& text) const {
        int n = 0;
        for (const ui::MessageRequest& b : s.host.boxes()) n += b.text == text;
        return n;
    }
};

TEST(MetarFile, RecordsStationsAndEntries) {
    // CR, CR LF and a last record without its CR end records; LFs stay inside them.
    const std::string data = "H1\nEIDWa\nb\r\nH2\nEGLLc\r\r\nNOLF\rH3\n\nEIDWx\rH4\nEIDWz";
    const auto r = planner::Metar_Records(data);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], "H1\nEIDWa\nb");
    EXPECT_EQ(r[1], "H2\nEGLLc");
    EXPECT_EQ(r[2], "NOLF");
    EXPECT_EQ(r[4], "H4\nEIDWz");
    EXPECT_EQ(planner::Metar_Station(r[0]), "EIDW");
    EXPECT_EQ(planner::Metar_Station(r[2]), "");      // no LF: no station
    EXPECT_EQ(planner::Metar_Station(r[3]), "\nEID"); // a station after the second LF is none
    EXPECT_EQ(planner::Metar_Station("H\nAB"), "AB");
    EXPECT_EQ(planner::Metar_Entry("METAR", r[0]), "METAR: H1\r\nEIDWa\r\nb\r\n");
    EXPECT_EQ(planner::Metar_Not_Found("STAF", "EIDW"), "STAF: EIDW not found in data .. \r\n\r\n");
    EXPECT_TRUE(planner::Metar_Records("").empty());
    EXPECT_TRUE(planner::Metar_Records("\r\r\n\r").empty());
}

TEST(MetarFile, CacheReadsAgainOnlyWhenTheFileChanged) {
    const fs::path f = fs::temp_directory_path() / ("metar_cache_" + std::to_string(::getpid()));
    Write(f, kEidw + "X\nEIDW second\r\n");
    planner::MetarFileCache cache;
    std::vector<std::string_view> rec;
    ASSERT_EQ(cache.lookup(f, "EIDW", rec), planner::MetarFileCache::Lookup::found);
    ASSERT_EQ(rec.size(), 2u);
    EXPECT_EQ(rec[1], "X\nEIDW second");
    EXPECT_EQ(cache.lookup(f, "", rec), planner::MetarFileCache::Lookup::not_found);
    EXPECT_EQ(cache.lookup(f, "SA 1", rec), planner::MetarFileCache::Lookup::not_found);
    // Rewritten with a new size: the new text is read.
    Write(f, "Y\nEGLL only\r\n");
    EXPECT_EQ(cache.lookup(f, "EIDW", rec), planner::MetarFileCache::Lookup::not_found);
    EXPECT_EQ(cache.lookup(f, "EGLL", rec), planner::MetarFileCache::Lookup::found);
    // A file of 0 bytes holds no station: there is nothing to read in it.
    Write(f, "");
    EXPECT_EQ(cache.lookup(f, "EGLL", rec), planner::MetarFileCache::Lookup::unreadable);
    // Larger than any download: not read, its records not looked at.
    Write(f, "Y\nEGLL only\r\n");
    fs::resize_file(f, planner::MetarFileCache::kMaxMetarFileBytes + 1);
    EXPECT_EQ(cache.lookup(f, "EGLL", rec), planner::MetarFileCache::Lookup::too_large);
    EXPECT_TRUE(rec.empty());
    fs::resize_file(f, planner::MetarFileCache::kMaxMetarFileBytes);
    EXPECT_EQ(cache.lookup(f, "EGLL", rec), planner::MetarFileCache::Lookup::found);
    fs::remove(f);
    EXPECT_EQ(cache.lookup(f, "EGLL", rec), planner::MetarFileCache::Lookup::no_file);
}

TEST(WeatherSets, WindSetLinesAndTheirMends) {
    const std::string uwx = planner::Wind_Set_Line("20261215.12U");
    EXPECT_EQ(uwx, "12Z: 2026.12.15" + std::string(14, ' ') + "20261215.12U");
    const std::string none = planner::Wind_Set_Line("none*");
    EXPECT_EQ(none, "  Z: none.*." + std::string(17, ' ') + "none*");
    planner::WeatherSlots slots;
    slots.fill("none*");
    slots[2] = "20261215.12U";
    const auto back = planner::Wind_Set_Slots(planner::Wind_Set_Lines(slots));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, slots);
    // Names with folder parts, lines shorter than 30 columns: "none*".
    std::vector<std::string> lines = planner::Wind_Set_Lines(slots);
    lines[0] = std::string(29, ' ') + "..\\XVK.INI";
    lines[1] = std::string(29, ' ') + "/etc/passwd";
    lines[3] = "short";
    lines[4] = std::string(29, ' ') + "..";
    const auto mended = planner::Wind_Set_Slots(lines);
    ASSERT_TRUE(mended);
    for (int i : {0, 1, 3, 4}) EXPECT_EQ((*mended)[static_cast<std::size_t>(i)], "none*") << i;
    // Fewer than seven lines: nothing; more are ignored.
    lines.pop_back();
    EXPECT_FALSE(planner::Wind_Set_Slots(lines));
    lines.push_back("x");
    lines.push_back("y");
    EXPECT_TRUE(planner::Wind_Set_Slots(lines));
}

TEST(WeatherSets, AirportSets) {
    EXPECT_TRUE(planner::Airport_Set({}).remark.empty());
    const auto set = planner::Airport_Set({"NORTH", "EIDW", "", "bikfx"});
    EXPECT_EQ(set.remark, "NORTH");
    EXPECT_EQ(set.entries, (std::vector<std::string>{"EIDW", "", "bikfx"}));
    EXPECT_EQ(planner::Airport_Set_Lines({"", {"EIDW"}}, "X.MST"),
              (std::vector<std::string>{"X.MST", "EIDW"}));
}

TEST(MetarWindow, SearchOrderMissingFilesAndTheCodeBox) {
    Weather w("metar_search");
    Write(w.metar / "20261215.12M", kEidw + "SA\nEGLL 1\r\n" + "SB\nEIDW later\r\n");
    Write(w.metar / "20261215.12S", "FC\nEIDW short taf\r\n");
    planner::Frm_METAR& m = w.start();
    m.METAR_Last();
    EXPECT_EQ(m.Lbl_LastDLOAD.Caption(), "LAST METAR DOWNLOAD: 15.12.2026 - 12 Zulu");
    EXPECT_FALSE(m.Cmd_ADD.Enabled());
    EXPECT_FALSE(m.Cmd_PRINT.Enabled());
    // The code box: five characters leave four, upper-cased when the fourth arrives.
    m.Txt_ICAO.Text("eid");
    EXPECT_FALSE(m.Cmd_ADD.Enabled());
    m.Txt_ICAO.Text("eidwx");
    EXPECT_EQ(m.Txt_ICAO.Text(), "EIDW");
    EXPECT_TRUE(m.Cmd_ADD.Enabled());
    // Enter moves to SEARCH only while SEARCH is enabled, and does not press it.
    m.Show();
    int enter = 13;
    m.Txt_ICAO.SetFocus();
    m.Txt_ICAO.on_key_down(enter, 0);
    EXPECT_EQ(m.ActiveControl(), &m.Cmd_ADD);
    EXPECT_EQ(m.Txt_METAR.Text(), "");
    m.Txt_ICAO.Text("EID");
    m.Txt_ICAO.SetFocus();
    m.Txt_ICAO.on_key_down(enter, 0);
    EXPECT_EQ(m.ActiveControl(), &m.Txt_ICAO);
    m.Txt_ICAO.Text("EIDW");
    m.Chk_STAF.Value(1);
    m.Chk_LTAF.Value(1);
    m.Cmd_ADD.user_click();
    EXPECT_EQ(m.Txt_METAR.Text(),
              "METAR: SA 151200\r\nEIDW 151200Z 24012KT 9999 FEW025 08/04 Q1012\r\nRMK AO2\r\n"
              "METAR: SB\r\nEIDW later\r\n"
              "STAF: FC\r\nEIDW short taf\r\n");
    // No long-TAF file: the box, and the kind is unticked; the others ran.
    EXPECT_EQ(w.Boxes(" File  not found !     "), 1);
    EXPECT_EQ(m.Chk_LTAF.Value(), 0);
    EXPECT_EQ(m.Txt_ICAO.Text(), "");
    EXPECT_TRUE(m.Cmd_PRINT.Enabled());
    // A station in no record.
    m.Txt_ICAO.Text("KJFK");
    EXPECT_FALSE(m.Cmd_PRINT.Enabled() && m.Txt_ICAO.Text().size() != 4);
    m.Chk_STAF.Value(0);
    m.Cmd_ADD.user_click();
    EXPECT_TRUE(m.Txt_METAR.Text().ends_with("METAR: KJFK not found in data .. \r\n\r\n"));
    m.Cmd_Clear.user_click();
    EXPECT_EQ(m.Txt_METAR.Text(), "");
    EXPECT_FALSE(m.Cmd_PRINT.Enabled());
    // PRINT goes off as soon as the box is edited.
    m.Txt_ICAO.Text("EIDW");
    m.Cmd_ADD.user_click();
    EXPECT_TRUE(m.Cmd_PRINT.Enabled());
    m.Txt_ICAO.Text("E");
    EXPECT_FALSE(m.Cmd_PRINT.Enabled());
}

TEST(MetarWindow, ACutReportIsMarkedAndAFileWithoutReportsIsNamed) {
    struct Case {
        const char* what;
        std::string data;
        std::string text; // the output after SEARCH EIDW; "" : the file is refused
    };
    const std::string eidw = "METAR: SA 151200\r\nEIDW 151200Z 24012KT 9999 FEW025 08/04 "
                             "Q1012\r\nRMK AO2\r\n";
    const Case cases[] = {
        {"whole", kEidw, eidw},
        {"ends with CR alone", kEidw.substr(0, kEidw.size() - 1), eidw},
        {"cut inside its last report", kEidw + "SB\nEIDW 151800Z 140",
         eidw + "METAR: SB\r\nEIDW 151800Z 140\r\n"
                "METAR: report incomplete, the file ends inside it .. \r\n"},
        {"cut after an LF", "SB\nEIDW 151800Z 14010KT\n",
         "METAR: SB\r\nEIDW 151800Z 14010KT\r\n\r\n"
         "METAR: report incomplete, the file ends inside it .. \r\n"},
        {"junk", std::string("\x01\xfe\x00junk\nab c\x7f\r\n\n\n\r", 18), ""},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Weather w(std::string("metar_damaged_") + std::to_string(&c - cases));
        Write(w.metar / "20261215.18M", c.data);
        planner::Frm_METAR& m = w.start();
        m.METAR_Last();
        m.Txt_ICAO.Text("EIDW");
        m.Cmd_ADD.user_click();
        EXPECT_EQ(m.Txt_METAR.Text(), c.text);
        EXPECT_EQ(w.Boxes(" File 20261215.18M can not be read !     "), c.text.empty() ? 1 : 0);
        EXPECT_EQ(m.Chk_METAR.Value(), c.text.empty() ? 0 : 1);
        // The header says when the newest download gave nothing.
        EXPECT_EQ(m.Lbl_LastDLOAD.Caption(),
                  std::string("LAST METAR DOWNLOAD: 15.12.2026 - 18 Zulu") +
                      (c.text.empty() ? " - NOT READABLE" : ""));
    }
}

TEST(MetarWindow, AliasUsesTheSlots) {
    Weather w("metar_alias");
    Write(w.metar / "20261215.12M", kEidw);
    Write(w.metar / "OTHER.M", "Z\nEIDW from the slot\r\n");
    planner::Frm_METAR& m = w.start();
    m.METAR_Last();
    w.p->frm_manager().Opt_Alias.Enabled(true);
    w.p->frm_manager().Opt_Alias.Value(true);
    m.Txt_ICAO.Text("EIDW");
    m.Cmd_ADD.user_click();
    EXPECT_EQ(w.Boxes(" File none* not found !     "), 1);
    EXPECT_EQ(m.Chk_METAR.Value(), 0);
    m.Lbl_Wsel(4).Caption("OTHER.M");
    m.Chk_METAR.Value(1);
    m.Txt_ICAO.Text("EIDW");
    m.Cmd_ADD.user_click();
    EXPECT_EQ(m.Txt_METAR.Text(), "METAR: Z\r\nEIDW from the slot\r\n");
}

TEST(MetarWindow, AirportsOfTheFlight) {
    Weather w("metar_airports");
    Write(w.metar / "20261215.12M", kEidw + "A\nBIKF ok\r\nB\nEGLL ok\r\nC\nKBOS ok\r\n");
    planner::Frm_METAR& m = w.start();
    m.METAR_Last();
    planner::frm_MANAGER& f = w.p->frm_manager();
    // No departure chosen: the label's text (empty) is looked up as it stands.
    f.Lbl_DEPAPT.Caption("");
    m.Cmd_RTAPT.user_click();
    EXPECT_TRUE(m.Txt_METAR.Text().starts_with("METAR:  not found in data .. \r\n\r\n"))
        << m.Txt_METAR.Text();
    m.Cmd_Clear.user_click();
    f.Lbl_DEPAPT.Caption("EIDW   DUB");
    f.Lbl_DESAPT.Caption("BIKF   KEF");
    std::vector<std::string> alts(5, "*None");
    alts[1] = "KBOS BOSTON";
    alts[3] = "EGLL LONDON";
    f.Lst_AltApt.Clear();
    for (const std::string& a : alts) f.Lst_AltApt.AddItem(a);
    m.Cmd_RTAPT.user_click();
    const std::string& t = m.Txt_METAR.Text();
    const auto at = [&t](const char* s) { return t.find(s); };
    ASSERT_NE(at("EIDW 1512"), std::string::npos);
    EXPECT_LT(at("EIDW 1512"), at("BIKF ok"));
    EXPECT_LT(at("BIKF ok"), at("KBOS ok"));
    EXPECT_LT(at("KBOS ok"), at("EGLL ok"));
    EXPECT_EQ(t.find("*Non"), std::string::npos);
    // A matching scenario: its airports in list order, then the alternates.
    m.Cmd_Clear.user_click();
    w.p->loading().Cmd_Calc.Caption("STOPS CALC");
    ui::ListBox scenario;
    scenario.AddItem("KBOS scenario");
    scenario.AddItem("EGLL scenario");
    const ui::ListBox* own = m.Lst_EAPT;
    m.Lst_EAPT = &scenario;
    m.Cmd_RTAPT.user_click();
    EXPECT_EQ(t.find("EIDW 1512"), std::string::npos);
    EXPECT_LT(at("KBOS ok"), at("EGLL ok"));
    // An empty scenario list: departure and destination.
    scenario.Clear();
    m.Cmd_Clear.user_click();
    m.Cmd_RTAPT.user_click();
    EXPECT_LT(at("EIDW 1512"), at("BIKF ok"));
    m.Lst_EAPT = own;
}

TEST(MetarWindow, PrintWithTheShortPlan) {
    Weather w("metar_print");
    Write(w.metar / "20261215.12M", kEidw);
    planner::Frm_METAR& m = w.start();
    m.METAR_Last();
    m.Txt_ICAO.Text("EIDW");
    m.Cmd_ADD.user_click();
    // Without the printer font nothing is printed.
    w.p->fman.pfont = "No Such Font";
    w.s.host.set_printer_fonts({"Courier New"});
    m.Cmd_PRINT.user_click();
    EXPECT_TRUE(w.s.host.printed().empty());
    // With an empty short plan, an empty line stands in its place.
    w.p->fman.pfont = "Courier New";
    w.s.host.clear_boxes();
    ui::ListBox plan;
    const ui::ListBox* own = m.Lst_OS;
    m.Lst_OS = &plan;
    m.Cmd_PRINT.user_click();
    ASSERT_EQ(w.s.host.printed().size(), 1u);
    plan.AddItem("TVA0052 KBOS-EIDW");
    m.Cmd_PRINT.user_click();
    ASSERT_EQ(w.s.host.printed().size(), 2u);
    EXPECT_TRUE(w.s.host.boxes().empty());
    const ui::Canvas& page = w.s.host.printed()[1].pages.at(0);
    std::vector<const ui::TextItem*> items;
    std::vector<double> left; // on the page, in twips from its left edge
    for (const ui::DisplayItem& d : page.items())
        if (const auto* t = std::get_if<ui::TextItem>(&d.shape)) {
            items.push_back(t);
            left.push_back(t->x - d.scale.left);
        }
    std::vector<std::string> texts;
    for (const ui::TextItem* t : items)
        if (!t->text.empty()) texts.push_back(t->text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "METAR and TAF : ", "TVA0052 KBOS-EIDW", "METAR: SA 151200",
                         "EIDW 151200Z 24012KT 9999 FEW025 08/04 Q1012", "RMK AO2"}));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ui::TextItem* t = items[i];
        if (t->text.empty()) continue;
        EXPECT_EQ(t->font.name, "Courier New");
        EXPECT_EQ(t->font.size, 10);
        EXPECT_EQ(t->font.bold, t->text == "METAR and TAF : ") << t->text;
        EXPECT_EQ(left[i], 1000) << t->text;
    }
    // The heading stands below two empty lines, the plan two lines below it.
    const double line = items[1]->y - items[0]->y;
    EXPECT_GT(line, 0);
    m.Lst_OS = own;
    // A print the printer refuses is said, not passed over.
    w.s.host.clear_boxes();
    w.s.host.fail_prints(true);
    m.Cmd_PRINT.user_click();
    ASSERT_EQ(w.s.host.boxes().size(), 1u);
    EXPECT_EQ(w.s.host.boxes()[0].text, "The METAR and TAF could not be printed !   ");
    EXPECT_EQ(w.s.host.boxes()[0].title, "PRINT ERROR ..");
}

TEST(MetarWindow, SlotsTransferAndWindSets) {
    Weather w("metar_slots");
    Write(w.s.dir / "Weather" / "UWX" / "20261215.12U", "x");
    Write(w.s.dir / "Weather" / "UWX" / "20261215.18U", "x");
    planner::Frm_METAR& m = w.start();
    // No slot chosen: nothing.
    m.File1.ListIndex(-1);
    m.Cmd_MOVE.user_click();
    m.Opt_Wsel(2).user_click();
    EXPECT_EQ(m.File1.ListCount(), 2);
    m.Cmd_MOVE.user_click(); // nothing selected
    EXPECT_EQ(m.Lbl_Wsel(2).Caption(), "none*");
    m.Opt_Wsel(2).user_click();
    m.File1.ListIndex(0);
    m.Cmd_MOVE.user_click();
    EXPECT_EQ(m.Lbl_Wsel(2).Caption(), "20261215.12U");
    EXPECT_EQ(m.wsel, -1);
    m.File1.ListIndex(1);
    m.Cmd_MOVE.user_click(); // a second transfer needs a fresh choice
    EXPECT_EQ(m.Lbl_Wsel(2).Caption(), "20261215.12U");

    // SAVE SET in another folder writes into Weather under the same name.
    w.s.host.queue_file((w.s.dir / "Flplan" / "MY.WCF").string());
    m.Cmd_SAVE_Set.user_click();
    const fs::path saved = w.s.dir / "Weather" / "MY.WCF";
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_FALSE(fs::exists(w.s.dir / "Flplan" / "MY.WCF"));
    const std::string none = "  Z: none.*." + std::string(17, ' ') + "none*\r\n";
    EXPECT_EQ(Slurp(saved), none + none + "12Z: 2026.12.15" + std::string(14, ' ') +
                                "20261215.12U\r\n" + none + none + none + none);
    EXPECT_EQ(m.Lbl_SetFile.Caption(), "MY.WCF");
    // A name no file could rightly bear is refused, and said so: nothing is written.
    for (const std::string bad : {"MY\tSET.WCF", "MY.WCF ", "A\x01.WCF"}) {
        const std::size_t boxes = w.s.host.boxes().size();
        w.s.host.queue_file((w.s.dir / "Weather" / bad).string());
        m.Cmd_SAVE_Set.user_click();
        EXPECT_FALSE(fs::exists(w.s.dir / "Weather" / bad)) << bad;
        ASSERT_EQ(w.s.host.boxes().size(), boxes + 1) << bad;
        EXPECT_EQ(w.s.host.boxes().back().text,
                  "Wind-Set File could not be written : " + bad + "   ");
        EXPECT_EQ(m.Lbl_SetFile.Caption(), "MY.WCF");
    }

    // LOAD SET: a file chosen elsewhere is read from Weather; folder parts become "none*".
    std::string set;
    for (int i = 0; i < 7; ++i)
        set += std::string(29, ' ') + (i == 4 ? "..\\XVK.INI" : "20261215.18U") + "\r\n";
    Write(w.s.dir / "Weather" / "OTHER.WCF", set);
    w.s.host.queue_file((w.s.dir / "Aircraft" / "OTHER.WCF").string());
    m.Cmd_LOAD_Set.user_click();
    EXPECT_EQ(m.Lbl_Wsel(0).Caption(), "20261215.18U");
    EXPECT_EQ(m.Lbl_Wsel(4).Caption(), "none*");
    EXPECT_EQ(m.Lbl_SetFile.Caption(), "OTHER.WCF");
    // Fewer than seven lines: no slot and not the label changes.
    Write(w.s.dir / "Weather" / "SHORT.WCF", std::string(29, ' ') + "20261215.12U\r\n");
    w.s.host.queue_file((w.s.dir / "Weather" / "SHORT.WCF").string());
    m.Cmd_LOAD_Set.user_click();
    EXPECT_EQ(m.Lbl_Wsel(0).Caption(), "20261215.18U");
    EXPECT_EQ(m.Lbl_SetFile.Caption(), "OTHER.WCF");
    // A cancelled dialog ends the command.
    w.s.host.queue_file(std::nullopt);
    m.Cmd_LOAD_Set.user_click();
    EXPECT_EQ(m.Lbl_SetFile.Caption(), "OTHER.WCF");

    // The close box unloads; the next load has the design values in the same labels, which
    // the calculation still reads.
    const ui::Label* slot0 = &m.Lbl_Wsel(0);
    m.Show();
    m.user_close();
    EXPECT_FALSE(m.Loaded());
    m.Load();
    EXPECT_EQ(&m.Lbl_Wsel(0), slot0);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(m.Lbl_Wsel(i).Caption(), "none*");
    EXPECT_EQ(m.Lbl_SetFile.Caption(), "unknown.wcf");
    EXPECT_EQ(m.Chk_METAR.Value(), 1);
    EXPECT_EQ(m.Chk_STAF.Value(), 0);
}

TEST(MetarWindow, AirportSetsAndTheEditor) {
    Weather w("metar_sets");
    Write(w.metar / "20261215.12M", kEidw + "B\nBIKF ok\r\n");
    planner::Frm_METAR& m = w.start();
    m.METAR_Last();
    const fs::path sets = w.metar / "SETS";
    EXPECT_TRUE(fs::is_directory(sets));
    EXPECT_FALSE(m.Cmd_SelSet.Enabled());

    // The editor: Enter adds whatever the box holds, an empty entry too.
    m.Cmd_EDSET.user_click();
    m.Txt_ICAOSET.Text("bikfx");
    EXPECT_EQ(m.Txt_ICAOSET.Text(), "BIKF");
    int enter = 13;
    m.Txt_ICAOSET.on_key_down(enter, 0);
    m.Txt_ICAOSET.Text("eidw");
    m.Txt_ICAOSET.on_key_down(enter, 0);
    m.Txt_ICAOSET.on_key_down(enter, 0);
    ASSERT_EQ(m.Lst_APTSET.ListCount(), 3);
    EXPECT_EQ(m.Lst_APTSET.List(1), "EIDW");
    EXPECT_EQ(m.Lst_APTSET.List(2), "");
    EXPECT_FALSE(m.Cmd_APTDEL.Enabled());
    m.Lst_APTSET.ListIndex(2);
    EXPECT_TRUE(m.Cmd_APTDEL.Enabled());
    m.Cmd_APTDEL.user_click();
    EXPECT_EQ(m.Lst_APTSET.ListCount(), 2);
    m.Txt_ICAOSET.on_key_down(enter, 0);

    // SAVE SET with an empty remark writes the file's own name as line 1.
    w.s.host.queue_file((sets / "NORTH.MST").string());
    m.Cmd_SETADD.user_click();
    EXPECT_EQ(Slurp(sets / "NORTH.MST"), "NORTH.MST\r\nBIKF\r\nEIDW\r\n\r\n");
    EXPECT_EQ(m.File2.ListIndex(), 0);
    // Over an existing file it asks; Cancel keeps the file.
    m.Txt_REMARKS.Text("NORTH SET");
    w.s.host.queue_file((sets / "NORTH.MST").string());
    w.s.host.queue_answer(ui::vbCancel);
    m.Cmd_SETADD.user_click();
    EXPECT_EQ(w.Boxes("Overwrite existing file ?    "), 1);
    EXPECT_EQ(Slurp(sets / "NORTH.MST"), "NORTH.MST\r\nBIKF\r\nEIDW\r\n\r\n");
    w.s.host.queue_file((sets / "NORTH.MST").string());
    w.s.host.queue_answer(ui::vbOK);
    m.Cmd_SETADD.user_click();
    EXPECT_EQ(Slurp(sets / "NORTH.MST"), "NORTH SET\r\nBIKF\r\nEIDW\r\n\r\n");
    // Saved under another name: that file is the one selected.
    w.s.host.queue_file((sets / "COPY.MST").string());
    m.Cmd_SETADD.user_click();
    ASSERT_GE(m.File2.ListIndex(), 0);
    EXPECT_EQ(m.File2.List(m.File2.ListIndex()), "COPY.MST");
    EXPECT_EQ(m.set_name, "COPY.MST");

    // CLEAR SET keeps the remark box.
    m.Cmd_CLEARSET.user_click();
    EXPECT_EQ(m.Lst_APTSET.ListCount(), 0);
    EXPECT_EQ(m.Txt_REMARKS.Text(), "NORTH SET");
    EXPECT_EQ(m.set_name, "");
    m.Cmd_EXITSET.user_click();

    // The set list: a click shows the remark; SHOW SET looks every entry up (cut to 4,
    // upper-cased), an empty entry gives a not-found entry.
    Write(sets / "LONG.MST", "LONG SET\r\neidwxx\r\n\r\nbikf\r\n");
    m.File2.Refresh();
    for (int i = 0; i < m.File2.ListCount(); ++i)
        if (m.File2.List(i) == "LONG.MST") m.File2.ListIndex(i);
    m.File2.user_click();
    EXPECT_EQ(m.Lbl_REMARKS.Caption(), "LONG SET");
    EXPECT_TRUE(m.Cmd_SelSet.Enabled());
    m.Cmd_SelSet.user_click();
    EXPECT_EQ(m.Txt_METAR.Text(),
              "METAR: SA 151200\r\nEIDW 151200Z 24012KT 9999 FEW025 08/04 Q1012\r\nRMK AO2\r\n"
              "METAR:  not found in data .. \r\n\r\n"
              "METAR: B\r\nBIKF ok\r\n");
    EXPECT_TRUE(m.Cmd_PRINT.Enabled());
    // SET EDITOR opens the selected set.
    m.Cmd_EDSET.user_click();
    EXPECT_EQ(m.set_name, "LONG.MST");
    EXPECT_EQ(m.Txt_REMARKS.Text(), "LONG SET");
    EXPECT_EQ(m.Lst_APTSET.ListCount(), 3);
}

TEST(MetarWindow, RequestWeather) {
    Weather w("metar_request");
    planner::Frm_METAR& m = w.start();
    const std::size_t boxes = w.s.host.boxes().size();
    const std::size_t starts = w.s.host.started().size();
    // No download program: nothing starts, no box.
    m.Cmd_Request.user_click();
    EXPECT_EQ(w.s.host.started().size(), starts);
    EXPECT_EQ(w.s.host.boxes().size(), boxes);
    Write(w.s.dir / "Request", "#!/bin/sh\n");
    Write(w.metar / "20261216.06M", kEidw);
    m.Cmd_Request.user_click();
    ASSERT_EQ(w.s.host.started().size(), starts + 1);
    ASSERT_EQ(w.s.host.boxes().size(), boxes + 1);
    EXPECT_EQ(w.s.host.boxes().back().text,
              "Get the actualized METAR Window after the Download is completed  ");
    EXPECT_EQ(w.s.host.boxes().back().title, "REQUEST :");
    EXPECT_EQ(m.Lbl_LastDLOAD.Caption(), "LAST METAR DOWNLOAD: 16.12.2026 - 06 Zulu");
}

} // namespace
