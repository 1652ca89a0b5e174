// The files of a custom flight as the copier reads and writes them: the plan's title and
// description, the saved flight with its title, description and plan reference rewritten, the
// briefing made from an output text, and the names they are found and written under. Texts
// in, texts out: the window does the reading and writing.
#pragma once

#include <string>
#include <string_view>

namespace simexport {

// The plan's "title=" and "description=" lines, found by their keys wherever they stand (the
// utility's own plans carry "AppXVK=True" second). `title` is empty when no line begins with
// "title=".
struct Plan_Texts {
    std::string title, description;
};
Plan_Texts Read_Plan_Texts(std::string_view plan);

// The saved flight copied line by line: in [Main] "Title=" and "Description=" lines take the
// given texts, in [GPS_Engine] a "Filename=" line takes `plan_reference`; every other line stays
// as it was. Read accepting CR LF, LF or CR; written with CR LF.
std::string Rewrite_Flight(std::string_view flight, std::string_view title,
                           std::string_view description, std::string_view plan_reference);

// The briefing: the title and " :", the credit line, an empty line, then the output text's lines
// unchanged.
std::string Briefing_Text(std::string_view title, std::string_view output_text);

// The suite's path with every "/" as "\", so the same folder spelt either way compares equal.
std::string Suite_Separators(std::string_view path);

// A folder as the copier compares it: separators as Suite_Separators, none at its end.
std::string Folder_Text(std::string_view path);

// The FS2002 plan reference: `path` from its flights folder on ("flights\Tours\TITLE"), in its
// own letter case. Below `simulator` (the FS2002 folder) that is the part after it, so that a
// folder above the simulator's called "Flights" does not count; elsewhere the part from the
// first "FLIGHTS\" in any letter case. Empty when there is none.
std::string Flights_Part(std::string_view path, std::string_view simulator);

// The weather file's name beside a flight file: the name less its ".FLT" ending (any letter
// case) and ".WX"; empty when the name does not end so.
std::string Weather_Name(std::string_view flight_name);

} // namespace simexport
