/*
 * Holds the text work of the flight copier, without touching any file. Plan texts are read first
 * and feed Rewrite_Flight and Briefing_Text; the path helpers make folders comparable and derive
 * the plan reference and the weather file's name. Suite_Separators underlies Folder_Text, and
 * Flights_Part uses both.
 */
#include "simexport/copier/custom_flight_files.h"

#include <algorithm>
#include <cctype>

#include "platform/text/lines.h"

namespace simexport {

namespace {

// Letter case counts, and a line shorter than the key simply does not match, since substr stops at
// its end.
bool Starts_With(std::string_view line, std::string_view key) {
    return line.substr(0, key.size()) == key;
}

char Upper(char c) {
    // std::toupper is undefined for most negative values, which a plain char can hold.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

} // namespace

Plan_Texts Read_Plan_Texts(std::string_view plan) {
    Plan_Texts out;
    bool title = false, description = false;
    for (const std::string& line : platform::text::split_lines(plan).lines) {
        // Only the first line of each key counts. The flags, not the texts, record it, so an empty
        // "title=" also ends the search for a title.
        if (!title && Starts_With(line, "title=")) {
            out.title = line.substr(6);
            title = true;
        } else if (!description && Starts_With(line, "description=")) {
            out.description = line.substr(12);
            description = true;
        }
        if (title && description) break;
    }
    return out;
}

std::string Rewrite_Flight(std::string_view flight, std::string_view title,
                           std::string_view description, std::string_view plan_reference) {
    std::string out;
    out.reserve(flight.size() + 256);
    std::string section;
    for (const std::string& line : platform::text::split_lines(flight).lines) {
        std::string_view put = line;
        std::string changed;
        if (Starts_With(line, "[")) {
            section = line;
        } else if (section == "[Main]" && Starts_With(line, "Title=")) {
            changed = "Title=" + std::string(title);
        } else if (section == "[Main]" && Starts_With(line, "Description=")) {
            changed = "Description=" + std::string(description);
        } else if (section == "[GPS_Engine]" && Starts_With(line, "Filename=")) {
            changed = "Filename=" + std::string(plan_reference);
        }
        // A replaced line is never empty, as it holds at least its key: an empty title still
        // writes "Title=".
        if (!changed.empty()) put = changed;
        platform::text::append_crlf(out, put);
    }
    return out;
}

std::string Briefing_Text(std::string_view title, std::string_view output_text) {
    std::string out;
    platform::text::append_crlf(out, std::string(title) + " :");
    platform::text::append_crlf(out, " This Flightplan Output was generated with the Travenor :");
    platform::text::append_crlf(out, "");
    for (const std::string& line : platform::text::split_lines(output_text).lines)
        platform::text::append_crlf(out, line);
    return out;
}

std::string Suite_Separators(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '/', '\\');
    return out;
}

std::string Folder_Text(std::string_view path) {
    std::string d = Suite_Separators(path);
    while (d.size() > 1 && d.back() == '\\') d.pop_back();
    return d;
}

std::string Flights_Part(std::string_view path, std::string_view simulator) {
    const std::string p = Suite_Separators(path);
    // With the closing "\", "C:\FS2" does not match "C:\FS2002\...". An empty simulator leaves
    // just "\", which the length test rejects.
    const std::string sim = Folder_Text(simulator) + "\\";
    if (sim.size() > 1 && p.compare(0, sim.size(), sim) == 0) {
        const std::string rest = p.substr(sim.size());
        std::string head = rest.substr(0, 8);
        std::transform(head.begin(), head.end(), head.begin(), Upper);
        if (head == "FLIGHTS\\") return rest;
    }
    std::string upper(p);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    const std::size_t at = upper.find("FLIGHTS\\");
    if (at == std::string::npos) return "";
    // Found in the upper-cased copy but cut from p, where positions are the same:
    // "D:\Old\Flights\A" gives "Flights\A".
    return p.substr(at);
}

std::string Weather_Name(std::string_view flight_name) {
    constexpr std::string_view kEnd = ".FLT";
    // A bare ".FLT" has no name to keep; "Tour.flt" gives "Tour.WX".
    if (flight_name.size() <= kEnd.size()) return "";
    const std::string_view tail = flight_name.substr(flight_name.size() - kEnd.size());
    for (std::size_t i = 0; i < kEnd.size(); ++i)
        if (Upper(tail[i]) != kEnd[i]) return "";
    return std::string(flight_name.substr(0, flight_name.size() - kEnd.size())) + ".WX";
}

} // namespace simexport
