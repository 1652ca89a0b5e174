// The aircraft editor on a temporary installation holding the demo aircraft and dictionary,
// driven through the test host.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aircraft_editor/frm_acfted.h"
#include "aircraft_editor/frm_new.h"
#include "aircraft_editor/program.h"
#include "platform/ui/test_host.h"
#include "tests/shared/aircraft/temp_install.h"

namespace aced_test {

inline const std::string kDemoId = "A320-DEM-TVA";
// The demo aircraft's folder in the installation, ending in its separator.
inline const std::string kFolder = "Aircraft\\" + kDemoId + "\\";

// One dictionary line: the label, "=", then at column 41 start, length, kind and type.
inline std::string Def(const std::string& label, int start, int length, char kind, char type) {
    std::string line = label + "=";
    line.resize(40, ' ');
    char cols[16];
    std::snprintf(cols, sizeof cols, "%03d%02d%c%c", start, length, kind, type);
    return line + cols;
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path demo = fs::path(TRAVENOR_SOURCE_DIR) / "demo" / "aircraft";
        fs::copy_file(demo / "ACFTED.CFG", t.root() / "Aircraft" / "ACFTED.CFG");
        // The shared settings file that makes the folder an installation.
        std::ofstream(t.root() / "XVK.INI", std::ios::binary) << "[PREFERENCES]\r\n";
        t.copy_aircraft(aircraft_test::Demo(), kDemoId);
    }
    // The demo aircraft as shipped, whatever a test did to it.
    void Fresh_Demo() {
        std::filesystem::remove_all(t.root() / "Aircraft" / kDemoId);
        t.copy_aircraft(aircraft_test::Demo(), kDemoId);
    }
    void Start() {
        ui::ProgramOptions o;
        o.install_dir = t.root().string();
        o.host = &host;
        prg = aircraft_editor::make_program(o);
        prg->fix_user_name("TEST USER");
        prg->start();
    }
    aircraft_editor::Program& p() { return static_cast<aircraft_editor::Program&>(*prg); }
    aircraft_editor::frm_ACFTED& w() { return p().frm_acfted(); }
    aircraft_editor::Frm_New& dlg() { return p().frm_new(); }

    // The next Frm_New use: `fill` runs while it is up, then O K (or Cancel) closes it.
    void Next_Dialog(std::function<void(aircraft_editor::Frm_New&)> fill, bool ok = true) {
        host.queue_modal([this, fill, ok](ui::Form&) {
            if (fill) fill(dlg());
            (ok ? dlg().Cmd_OK : dlg().Cmd_Cancel).user_click();
        });
    }
    void Choose_In_List(const std::string& id, bool ok = true) {
        Next_Dialog(
            [id](aircraft_editor::Frm_New& d) {
                for (int i = 0; i < d.Lst_ACFT.ListCount(); ++i)
                    if (d.Lst_ACFT.List(i) == id) d.Lst_ACFT.user_choose(i);
            },
            ok);
    }
    // OPEN Aircraft with the aircraft chosen; `password` answers the password question.
    void Open(const std::string& id, std::optional<std::string> password = std::nullopt) {
        Choose_In_List(id);
        if (password) host.queue_input(*password);
        w().mnu_load.user_click();
    }
    std::vector<std::string> Box_Texts() const {
        std::vector<std::string> v;
        for (const ui::MessageRequest& r : host.boxes()) v.push_back(r.text);
        return v;
    }
    std::string Last_Box() const {
        return host.boxes().empty() ? std::string() : host.boxes().back().text;
    }
    std::string Read(const std::string& suite_path) const { return t.read(suite_path); }
    bool Exists(const std::string& suite_path) const { return t.inst().exists(suite_path); }
    // The window in the state after start-up: nothing of an aircraft in it.
    void Expect_Clean() {
        EXPECT_EQ(w().Caption(), "XVK - AIRCRAFT EDITOR");
        EXPECT_EQ(w().Lbl_ACID.Caption(), "");
        EXPECT_EQ(w().Lbl_ACPATH.Caption(), "");
        EXPECT_EQ(w().Lbl_MAIN.Caption(), "");
        EXPECT_EQ(w().Lbl_EROP.Caption(), "");
        EXPECT_EQ(w().Cbo_FLEET.ListCount(), 0);
        EXPECT_EQ(w().Lst_PERFED.ListCount(), 0);
        EXPECT_EQ(w().Lst_VAL.ListCount(), 0);
        EXPECT_EQ(w().PERFILE, "");
        EXPECT_EQ(w().UPASSW, "");
        EXPECT_EQ(w().Txt_PW.Text(), "");
        EXPECT_FALSE(w().mnu_save.Enabled());
        EXPECT_FALSE(w().mnu_save_as.Enabled());
        EXPECT_FALSE(w().mnu_Fleet_New.Enabled());
        EXPECT_FALSE(w().Frame_ITEMS.Enabled());
        EXPECT_FALSE(w().Frame_FLEET.Enabled());
        EXPECT_EQ(w().dchanged, 0);
        EXPECT_EQ(w().reced, 0);
        EXPECT_EQ(w().open_id(), "");
        // The record screen in front; nothing of a performance list shown before stays.
        EXPECT_GT(w().Frame_ITEMS.z_order(), w().Frame_REC.z_order());
        EXPECT_EQ(w().Frame_ITEMS.Caption(), " MAIN RECORD : ");
        EXPECT_EQ(w().status, 0);
        EXPECT_EQ(w().FT, "");
        EXPECT_EQ(w().Lbl_REM.Caption(), "");
        for (int i = 0; i < w().Txt_PER.Count(); ++i) {
            EXPECT_EQ(w().Lbl_FORMAT(i).Caption(), "") << i;
            EXPECT_FALSE(w().Txt_PER(i).Visible()) << i;
        }
        for (int i = 0; i < aircraft_editor::kItemSlots; ++i)
            EXPECT_FALSE(w().Txt_ITEMS(i).Visible()) << i;
        EXPECT_FALSE(w().Cmd_ADD.Enabled());
        EXPECT_FALSE(w().Cmd_APPLY.Enabled());
        EXPECT_FALSE(w().Cmd_RECDel.Enabled());
        EXPECT_FALSE(w().Cmd_GETFILE.Enabled());
    }

    // The performance editor with no list open: nothing of a list on the screen, and ADD,
    // APPLY and DEL LINE, from the keyboard, clicked or called, change nothing.
    void Expect_No_List_Open() {
        EXPECT_EQ(w().PERFILE, "");
        EXPECT_EQ(w().FT, "");
        EXPECT_EQ(w().Lst_PERFED.ListIndex(), -1);
        EXPECT_EQ(w().Lst_VAL.ListCount(), 0);
        EXPECT_EQ(w().Lbl_REM.Caption(), "");
        EXPECT_EQ(w().Txt_ENG.Text(), "");
        EXPECT_FALSE(w().Txt_ENG.Enabled());
        for (int i = 0; i < 7; ++i) {
            EXPECT_FALSE(w().Txt_PER(i).Visible()) << i;
            EXPECT_EQ(w().Lbl_FORMAT(i).Caption(), "") << i;
        }
        EXPECT_FALSE(w().Cmd_ADD.Enabled());
        EXPECT_FALSE(w().Cmd_APPLY.Enabled());
        EXPECT_FALSE(w().Cmd_RECDel.Enabled());
        w().Txt_PER(0).user_edit("290");
        w().Lst_VAL.SetFocus();
        w().user_key_down(ui::vbKeyEnd);
        EXPECT_FALSE(w().Cmd_ADD.Enabled());
        w().Cmd_ADD.user_click();
        w().Cmd_ADD_Click();
        w().Cmd_APPLY_Click();
        w().Cmd_RECDel_Click();
        EXPECT_EQ(w().Lst_VAL.ListCount(), 0);
        EXPECT_EQ(w().dchanged, 0);
    }

    aircraft_test::TempInstall t;
    ui::TestHost host;
    std::unique_ptr<ui::Program> prg;
};

} // namespace aced_test
