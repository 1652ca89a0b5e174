// Frm_NAVIND: the one window of XVK_NAVIND. It takes no input: its activation runs the
// whole index build, shows each step in the status label, then unloads and ends the program.
#pragma once

#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace navindex {

class Program;

class Frm_NAVIND : public ui::Form {
public:
    explicit Frm_NAVIND(Program& program);

    ui::PictureBox Image1;
    ui::Label Lbl_Stat;

    void Form_Load();
    void Form_Activate();
    // False when a record file was missing.
    bool Create_Indices();

private:
    void show_status(const std::string& text);
    void draw_picture();

    Program& program_;
    bool built_ = false;
};

} // namespace navindex
