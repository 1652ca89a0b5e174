// The upper-wind editor as the calculation sees it: its waypoint list, the name of the manual
// database in use, and a modal show that returns when LIST DONE has copied the waypoint winds
// into the calculation rows. The editor window implements it; Least_Wind_Window is the least
// form that serves until then.
#pragma once

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/list_control.h"

namespace ui {
class Host;
}

namespace planner {

class Frm_DBG;

class Wind_Window {
public:
    virtual ~Wind_Window() = default;
    virtual ui::Form& form() = 0;
    // 62-character waypoint rows, row i belonging to calculation row i.
    virtual ui::ListBox& Lst_WPT() = 0;
    // File name (in Weather\UWX) of the manual wind database in use.
    virtual ui::Label& Lbl_DBFILE() = 0;
    // Sets the waypoint layout and shows the window modally.
    virtual void Show_Waypoints() = 0;
};

// frm_Wind in its least form: the waypoint list, the database label ("MANUAL.UWB") and
// "LIST &DONE", which copies columns 50-61 of every waypoint row into columns 74-85 of the
// calculation row of the same index and hides the window.
class Least_Wind_Window : public Wind_Window, public ui::Form {
public:
    Least_Wind_Window(ui::Host& host, Frm_DBG& dbg);

    ui::ListBox Lst_WPT_;
    ui::Label Lbl_DBFILE_;
    ui::CommandButton Cmd_EXIT;

    ui::Form& form() override { return *this; }
    ui::ListBox& Lst_WPT() override { return Lst_WPT_; }
    ui::Label& Lbl_DBFILE() override { return Lbl_DBFILE_; }
    void Show_Waypoints() override { ShowModal(); }

    void Cmd_EXIT_Click();

private:
    Frm_DBG& dbg_;
};

} // namespace planner
