// Printing from the report window: the shown report kind (the flight plan paginated from its
// list, every other kind as running text under a head line) or the route map under its header
// line, and "PRINT all Lists", each kind with content a print job of its own.
#pragma once

#include <string>

namespace platform::printer {
class Printer;
}

namespace planner {

class Frm_REPORT;
class Program;

// The printed flight plan's page head: "COMPANY FLIGHTPLAN : ", the first 10 characters of the
// short plan's first row, blanks to column 61, " - PAGE ", a blank and the page number.
std::string Print_Page_Head(const std::string& os_first_row, int page);
// The head line of the other printed kinds, chosen by the window caption.
std::string Print_Head_Line(const std::string& caption, const std::string& os_first_row);
// The 79-character header line of the map print: flight, date, aircraft, fleet, route file,
// sequence and release numbers, each written over the blank line, never lengthening it.
std::string Map_Header_Line(const Program& prg);

// The message of a print that did not reach the printer.
inline constexpr const char* kPrinterError = "Printer Error - Output not printed !   ";
inline constexpr const char* kPrinterErrorTitle = "PRINT ERROR ..";

class Report_Print {
public:
    Report_Print(Program& prg, Frm_REPORT& rep);

    // The print command: the map in the map view, else the text the window shows.
    void Print();
    // Every list with rows, in order: its report composed, then printed.
    void Print_All();

    // The report window's print controls off (no usable printer font) and on again.
    static void Printing_Off(Frm_REPORT& rep);
    static void Printing_On(Frm_REPORT& rep);

private:
    void Print_Map();
    void Print_Text();
    void Print_Flight_Plan(platform::printer::Printer& p, const std::string& first_row);
    void Page_Foot(platform::printer::Printer& p);
    void Send(platform::printer::Printer& p, const std::string& document);

    Program& prg_;
    Frm_REPORT& rep_;
};

} // namespace planner
