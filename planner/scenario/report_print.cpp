/*
 * Sends the report window's current content to the printer, as text or as a map picture, and can
 * run through the report kinds one after another. Print checks the printer font, then takes the
 * map or the text path; the text path hands the flight plan to a paginating loop and prints the
 * other kinds in one run. Both paths set up a printer object, fill it and finish in Send, which
 * closes the job under a document name. Print_All works through the window: each report is
 * composed there before Print reads it back.
 */
#include "planner/scenario/report_print.h"

#include <cstdint>
#include <string>

#include "planner/data/frm_dbg.h"
#include "planner/data/frm_manager.h"
#include "planner/data/program.h"
#include "planner/data/report_banner.h"
#include "planner/output/report_context.h"
#include "planner/scenario/frm_report.h"
#include "platform/printer/printer.h"
#include "platform/text/lines.h"
#include "platform/ui/host.h"
#include "shared/numbers/format.h"
#include "shared/print/check_pfont.h"
#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace planner {

namespace {

constexpr double kPrintPoints = 10;
// The 6 reserved rows come off the rows-per-page setting, so a setting of 66 leaves 60 to count
// against.
constexpr int kHeaderWidth = 79, kPicturePixels = 350, kRowsReserved = 6;
constexpr const char* kIndent = "              "; // 14 blanks before the map print's lines
// The tool-bar separator and key of printing.
constexpr int kPrintSeparator = 2, kPrintKey = 3;

std::string First_Ten(const std::string& os_first_row) {
    return std::string(shared::Mid(os_first_row, 1, 10));
}

// A border from the settings: 0 or a negative number of twips. A positive value would move the
// text off the top or left edge of the page; it prints as no border.
double Border(double setting) {
    return setting > 0 ? 0 : setting;
}

} // namespace

std::string Print_Page_Head(const std::string& os_first_row, int page) {
    // The fixed text takes 21 columns and the row's start 10, so blanks fill columns 32 to 61.
    // Print_Text relies on this width: it cuts the head at 61 to get a job name without the page
    // number.
    return shared::Fit("COMPANY FLIGHTPLAN : " + shared::Fit(First_Ten(os_first_row), 10), 61) +
           " - PAGE  " + std::to_string(page);
}

std::string Print_Head_Line(const std::string& caption, const std::string& os_first_row) {
    const char* head = "SHORT: ";
    // COMPARING may stand anywhere in the caption, while the other kinds need the whole caption to
    // match. A caption that fits none of them keeps the SHORT head.
    if (caption.find("COMPARING") != std::string::npos)
        head = "ROUTE COMPARISON : ";
    else if (caption == kCaptionAtc)
        head = "ATC FLIGHTPLAN : ";
    else if (caption == kCaptionErops)
        head = "STOPS / EROPS : ";
    return head + First_Ten(os_first_row);
}

std::string Map_Header_Line(const Program& prg) {
    const frm_MANAGER& m = prg.frm_manager();
    const Frm_DBG& d = prg.frm_dbg();
    std::string line(kHeaderWidth, ' ');
    // The order of the writes matters: the identification may run across the whole line, and the
    // later fields are then written over it, the date from column 11 on.
    shared::Put_Cols(line, 1, kHeaderWidth, Flight_Ident(m));
    shared::Put_Cols(line, 11, 18, m.Txt_DATE.Text());
    shared::Put_Cols(line, 24, kHeaderWidth, d.Lbl_ACFTID.Caption());
    shared::Put_Cols(line, 38, kHeaderWidth, d.Lbl_FLEET.Caption());
    const std::string& route = prg.fman.rte_name;
    // A route name EDDFKJFK01 prints as EDDF-KJFK01. Four characters, the hyphen and at most eight
    // more fill exactly the 13 columns from 50 to 62.
    shared::Put_Cols(line, 50, 62,
                     std::string(shared::Mid(route, 1, 4)) + "-" +
                         std::string(shared::Mid(route, 5, 8)));
    // Three letters and three digits fill the six columns: number 7 gives SEQ007.
    shared::Put_Cols(line, 65, 70, "SEQ" + shared::Format(prg.fman.seg_no[1], "000"));
    shared::Put_Cols(line, 72, 77, "RLS" + shared::Format(prg.fman.seg_no[0], "000"));
    return line;
}

// Both objects are kept by reference and must outlive this one.
Report_Print::Report_Print(Program& prg, Frm_REPORT& rep) : prg_(prg), rep_(rep) {}

void Report_Print::Printing_Off(Frm_REPORT& rep) {
    rep.Cmd_PRT.Enabled(false);
    rep.mnu_PrintAll.Enabled(false);
    rep.Toolbar1.ButtonVisible(kPrintSeparator, false);
    rep.Toolbar1.ButtonVisible(kPrintKey, false);
}

void Report_Print::Printing_On(Frm_REPORT& rep) {
    rep.Cmd_PRT.Enabled(true);
    rep.mnu_PrintAll.Enabled(true);
    rep.Toolbar1.ButtonVisible(kPrintSeparator, true);
    rep.Toolbar1.ButtonVisible(kPrintKey, true);
}

void Report_Print::Print() {
    std::int16_t found = 0;
    // Printing goes on only when the check leaves -1 in found. The callback lets the check switch
    // the window's print controls off.
    shared::Check_PFONT(found, prg_.fman.pfont, prg_.host(), [this] { Printing_Off(rep_); });
    if (found != -1) return;
    if (rep_.Map_View())
        Print_Map();
    else
        Print_Text();
}

void Report_Print::Print_All() {
    const struct {
        const ui::ListBox& source;
        void (Frm_REPORT::*build)();
    } kinds[] = {{rep_.Lst_OS, &Frm_REPORT::OS_DO},
                 {rep_.Lst_RC, &Frm_REPORT::RC_DO},
                 {rep_.Lst_OUT, &Frm_REPORT::FLP_DO},
                 {rep_.Lst_EROMAP, &Frm_REPORT::ETO_DO},
                 {rep_.Lst_ATC, &Frm_REPORT::ATC_DO}};
    // Print reads the caption, the box and the lists of the window, so each report has to be built
    // right before its print. The font check runs again for each kind.
    for (const auto& k : kinds) {
        if (k.source.ListCount() == 0) continue;
        (rep_.*k.build)();
        rep_.Txt_OUT.Refresh();
        Print();
    }
}

void Report_Print::Print_Map() {
    const std::string first_row = rep_.Lst_OS.List(0);
    platform::printer::Printer p(prg_.host());
    p.FontName(prg_.fman.pfont);
    p.FontSize(kPrintPoints);
    p.FontBold(true);
    p.Print(" ");
    p.Print(" ");
    p.Print(std::string(kIndent) + "C A L C U L A T E D  R O U T E :");
    p.Print(" ");
    p.FontBold(false);
    p.Print(kIndent + Map_Header_Line(prg_));
    p.Print(" ");
    // The picture as last drawn, copied first, placed in the printer's own pixels.
    const ui::Canvas Pic_PRT = rep_.picMAP.canvas();
    p.PaintPictureBelowText(Pic_PRT, kPicturePixels, kPicturePixels);
    Send(p, "ROUTE MAP : " + First_Ten(first_row));
}

void Report_Print::Print_Text() {
    // Leaving before the printer object exists means that an empty box starts no job.
    if (rep_.Txt_OUT.Text().empty()) return;
    const std::string first_row = rep_.Lst_OS.List(0);
    platform::printer::Printer p(prg_.host());
    p.FontName(prg_.fman.pfont);
    p.FontSize(kPrintPoints);
    p.ScaleTop(Border(prg_.fman.ptop));
    p.ScaleLeft(Border(prg_.fman.pleft));
    p.FontBold(true);
    if (rep_.Caption() == kCaptionFlightPlan) {
        Print_Flight_Plan(p, first_row);
        Send(p, std::string(shared::RTrim(Print_Page_Head(first_row, 1).substr(0, 61))));
        return;
    }
    const std::string head = Print_Head_Line(rep_.Caption(), first_row);
    p.Print(head);
    p.FontBold(false);
    p.Print("");
    // The text as the box holds it, the user's edits included.
    for (const std::string& l : platform::text::split_lines(rep_.Txt_OUT.Text()).lines) p.Print(l);
    Send(p, std::string(shared::RTrim(head)));
}

void Report_Print::Print_Flight_Plan(platform::printer::Printer& p, const std::string& first_row) {
    // Printed from the list, as the report shows it, not from the box: edits are not printed.
    const ui::ListBox& rows = rep_.Lst_OUT;
    const bool form_feeds = rep_.Chk_FF.Value() == ui::vbChecked;
    // With prows at 66 this is 60. Since counted starts at 1, it reaches 61 after the 60th plain
    // row, and the first page breaks there.
    const double per_page = prg_.fman.prows - kRowsReserved;
    int page = 1, counted = 1;
    p.Print(Print_Page_Head(first_row, page));
    p.FontBold(false);
    p.Print("");
    const int n = rows.ListCount();
    for (int i = 0; i < n; ++i) {
        ++counted;
        const std::string row = rep_.Named_Row(rows.List(i));
        // A marker row is not printed but still counts as a row. It breaks the page only when the
        // form-feed box is ticked.
        const bool feed = row.find("[FF]") != std::string::npos;
        if (!feed) {
            p.Print(row);
            std::string remarks;
            // Remarks go straight under the CRSM row and are counted too. The page test follows
            // them, so a row and its remarks are never split over two pages.
            if (row.find("CRSM") != std::string::npos) rep_.Remark_Lines(remarks);
            if (!remarks.empty()) {
                for (const std::string& l : platform::text::split_lines(remarks).lines) {
                    p.Print(l);
                    ++counted;
                }
            }
        }
        // Every page holds at least its one row, whatever the rows-per-page setting says.
        if ((i < n - 1 && counted > per_page) || (form_feeds && feed)) {
            // The row count alone causes no break after the last row, so a plan that just fills
            // its page is not followed by an empty one.
            Page_Foot(p);
            p.NewPage();
            p.Print(Print_Page_Head(first_row, ++page));
            p.Print("");
            // One more than at the start of page 1, so with the limit of 60 a later page takes 59
            // plain rows.
            counted = 2;
        }
    }
    // The loop gives a foot only to pages it breaks; the last page gets its own here.
    Page_Foot(p);
}

void Report_Print::Page_Foot(platform::printer::Printer& p) {
    if (prg_.fman.info_only != -1) return;
    p.Print("");
    p.Print("");
    for (const char* l : {kBannerStars, kBannerNotice, kBannerStars}) p.Print(l);
}

void Report_Print::Send(platform::printer::Printer& p, const std::string& document) {
    // A print the printer refused must not look done.
    if (!p.EndDoc(document))
        prg_.host().MsgBox(kPrinterError, ui::vbOKOnly | ui::vbCritical, kPrinterErrorTitle);
}

} // namespace planner
