/*
 * Writes short fixed sections of a report as rows through OUT_Add, handing on the caller's flag
 * with each row. The texts come from the planning state, the manager window's captions and the
 * report window's lists. Dir_WARN renews the STOPS/EROPS remark that Dir_NOTES prints as its
 * closing row, so the warnings have to be written before the notes. Dir_SYS adds no rows but
 * replaces the report window's text.
 */
#include "planner/output/block_directives.h"

#include "planner/data/frm_manager.h"
#include "planner/data/mdl_fman.h"
#include "planner/data/report_banner.h"
#include "planner/output/report_context.h"
#include "planner/output/template_lines.h"
#include "platform/text/lines.h"
#include "platform/ui/list_control.h"
#include "platform/ui/text_box.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

void Add(Report_Context& cx, std::string row, std::int16_t flag) {
    OUT_Add(cx, row, flag);
}

// A null list counts as empty, so an unset control gives neither rows nor a section heading.
int Row_Count(const ui::ListBox* l) {
    return l ? l->ListCount() : 0;
}

void Add_Items(Report_Context& cx, const ui::ListBox* l, std::int16_t flag) {
    for (int i = 0; i < Row_Count(l); ++i) Add(cx, "- " + l->List(i), flag);
}

// The first 12 characters of a caption without the blanks around them.
std::string Ident12(const ui::Label& l) {
    return std::string(shared::Trim(shared::Mid(l.Caption(), 1, 12)));
}

void Add_Wrapped(Report_Context& cx, std::string_view text, char split, int from,
                 std::int16_t flag) {
    for (std::string& row : Wrap_Text(text, split, from)) Add(cx, std::move(row), flag);
}

} // namespace

std::vector<std::string> Wrap_Text(std::string_view text, char split, int from, int width) {
    std::vector<std::string> rows;
    std::string_view t = shared::LTrim(text);
    // Only the first row loses its leading blanks. With '/' from column 55, a text of 100
    // characters whose next slash is at column 60 gives a row of 60, slash included, and a last
    // row of 40. The width must be above zero, or a text without the split character would never
    // get shorter.
    while (static_cast<int>(t.size()) > width) {
        std::size_t cut = t.find(split, static_cast<std::size_t>(from - 1));
        cut = cut == std::string_view::npos ? static_cast<std::size_t>(width) : cut + 1;
        rows.emplace_back(t.substr(0, cut));
        t.remove_prefix(cut);
    }
    rows.emplace_back(t);
    return rows;
}

std::string Ero_Fuel_Remark(const Report_Context& cx) {
    return "ADD FUEL STOPS/EROPS " + cx.Fuel(cx.s().ero_fuel) + " INCLUDED";
}

void Dir_INFLT(Report_Context& cx, std::int16_t flag) {
    if (cx.s().ifl_fuel <= 0) return;
    Add(cx, "", flag);
    Add(cx, "- INFLIGHT PLANNING FROM : " + Ident12(cx.m().Lbl_DESPT), flag);
}

void Dir_PBR(Report_Context& cx, std::int16_t flag) {
    const frm_MANAGER& m = cx.m();
    Add(cx, "", flag);
    Add(cx, "", flag);
    Add(cx,
        "- PBR PLANNING : " + std::string(shared::Mid(m.Lbl_PBR.Caption(), 1, 5)) +
            " / DECISION POINT : " + Ident12(m.Lbl_DESPT),
        flag);
}

void Dir_WARN(Report_Context& cx, std::int16_t flag) {
    const ReportControls& r = cx.rep();
    if (Row_Count(r.Lst_WARN) > 0 || Row_Count(r.Lst_ALTWARN) > 0) {
        Add(cx, "", flag);
        Add(cx, "WARNINGS :", flag);
        Add_Items(cx, r.Lst_WARN, flag);
        Add_Items(cx, r.Lst_ALTWARN, flag);
    }
    if (Row_Count(r.Lst_EROWARN) > 0) {
        Add(cx, "", flag);
        Add(cx, "STOPS/EROPS WARNINGS:   DIST WPT   / DIVRET-DIVFWD", flag);
        Add_Items(cx, r.Lst_EROWARN, flag);
        // The remark is renewed only when there are STOPS/EROPS warnings; otherwise the state
        // keeps the one it had.
        cx.s().ero_remark = Ero_Fuel_Remark(cx);
    }
}

void Dir_NOTES(Report_Context& cx, std::int16_t flag) {
    const ReportControls& r = cx.rep();
    if (Row_Count(r.Lst_NOTE) > 0) {
        Add(cx, "", flag);
        Add(cx, "NOTES :", flag);
        Add_Items(cx, r.Lst_NOTE, flag);
    }
    // Written even when the note list is empty; an empty remark leaves a row with the dash alone.
    Add(cx, "- " + cx.s().ero_remark, flag);
}

void Dir_VIA(Report_Context& cx, std::int16_t flag) {
    Add_Wrapped(cx, cx.m().Txt_via.Text(), '/', 55, flag);
}

void Dir_PROF(Report_Context& cx, std::int16_t flag) {
    Add_Wrapped(cx, cx.s().fl_profile, '-', 60, flag);
}

void Dir_SYS(Report_Context& cx) {
    const MDL_FMAN& s = cx.s();
    const ReportControls& r = cx.rep();
    // PBR stage 1, or an info_only other than -1, leaves the window's text and sys_text as they
    // were.
    if (s.pbr_stage == 1 || s.info_only != -1 || r.Txt_OUT == nullptr) return;
    std::string text;
    for (int i = 0; i < Row_Count(r.Lst_OS); ++i)
        platform::text::append_crlf(text, r.Lst_OS->List(i));
    Append_Banner(text);
    r.Txt_OUT->Text(std::move(text));
    cx.sys_text = true;
}

} // namespace planner
