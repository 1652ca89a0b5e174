/*
 * Turns fixed-column text lines into drawing commands for the plotter. A first pass over the
 * scenario draws the airports with their circles, a second over the results joins each critical
 * point to the airports named in the two lines after it. Both position functions give the same
 * notation, so a dotted line can run from one kind of position to the other. A colour command
 * stands before the shapes it applies to.
 */
#include "planner/output/erops_drawing.h"

#include <optional>

#include "shared/numbers/format.h"
#include "shared/numbers/val.h"
#include "shared/text/columns.h"

namespace planner {

namespace {

inline constexpr const char* kMagenta = "Color 206 047 202";
inline constexpr const char* kBrown = "Color 120 45 25";
inline constexpr const char* kRed = "Color 255 0 0";

// Minutes of a drawing position, "00.00"; a fraction that rounds to 60.00 stays at 59.99.
std::string Minutes(double minutes) {
    std::string m = shared::Format(minutes, "00.00");
    // The test is on the formatted text, since the rounding is what produces 60: 59.9994 becomes
    // "60.00" and is then cut back to "59.99".
    return shared::Val(m) > 59.989 ? "59.99" : m;
}

// One axis of a drawing position: the hemisphere letter, the degree digits at their width and
// the minutes.
std::string Axis(bool negative, char positive, char minus, std::string_view degrees,
                 std::size_t width, double minutes) {
    return (negative ? minus : positive) + shared::Fit(degrees, width) + Minutes(minutes);
}

// The ICAO code that result line `i` names (columns 7-10); none beyond the list.
std::optional<std::string> Named(const std::vector<std::string>& results, std::size_t i) {
    // A missing line gives no value rather than an empty code, so it can't match a scenario line
    // whose code is empty.
    if (i >= results.size()) return std::nullopt;
    return std::string(shared::Cols(results[i], 7, 10));
}

} // namespace

std::string Scenario_Position(std::string_view l) {
    using shared::Cols;
    // The degrees are copied as text; the five digits after them are a decimal fraction of a
    // degree. Digits 50000 give 50000 * 3 / 5000 = 30.00 minutes, and 33000 give 19.80.
    return Axis(Cols(l, 50, 50) == "-", 'N', 'S', Cols(l, 51, 52), 2,
                shared::Cols_Val(l, 53, 57) * 3 / 5000) +
           "/" +
           Axis(Cols(l, 58, 58) == "-", 'E', 'W', Cols(l, 59, 61), 3,
                shared::Cols_Val(l, 62, 66) * 3 / 5000);
}

std::string Point_Position(std::string_view t) {
    using shared::Cols;
    const std::string lat(Cols(t, 54, 54)), lon(Cols(t, 62, 62));
    // Here the fraction has two digits, so the factor is 3 / 5: "51.50N" gives 50 * 3 / 5 = 30.00
    // and the position "N5130.00".
    return shared::Fit(lat, 1) + shared::Fit(Cols(t, 49, 50), 2) +
           Minutes(shared::Cols_Val(t, 52, 53) * 3 / 5) + "/" + shared::Fit(lon, 1) +
           shared::Fit(Cols(t, 56, 58), 3) + Minutes(shared::Cols_Val(t, 60, 61) * 3 / 5);
}

std::vector<std::string> EROPS_Drawing(const std::vector<std::string>& scenario,
                                       const std::vector<std::string>& results,
                                       std::string_view stops_rec) {
    std::vector<std::string> out;
    const std::string stops(shared::Cols(stops_rec, 40, 43)),
        erops(shared::Cols(stops_rec, 70, 73));
    auto arc = [&out](const std::string& pos, const std::string& radius) {
        out.push_back("Arc  " + pos + "  " + radius + "  360  360");
    };
    for (const std::string& l : scenario) {
        const std::string pos = Scenario_Position(l);
        const std::string_view flags = shared::Cols(l, 13, 17);
        out.push_back(kMagenta);
        out.push_back("TextBox  " + pos + "  " + std::string(shared::Cols(l, 1, 4)));
        if (flags.find('S') != std::string_view::npos) {
            out.push_back(kBrown);
            arc(pos, stops);
        }
        if (flags.find('E') != std::string_view::npos) {
            // The colour is set again because a STOPS circle may just have switched it to brown.
            out.push_back(kMagenta);
            arc(pos, erops);
        }
    }
    for (std::size_t t = 0; t < results.size(); ++t) {
        const std::string_view kind = shared::Cols(results[t], 1, 4);
        if (kind != "ETP:" && kind != "EEP:" && kind != "EEX:") continue;
        const std::string point = Point_Position(results[t]);
        const auto a1 = Named(results, t + 1), a2 = Named(results, t + 2);
        for (const std::string& l : scenario) {
            const std::string icao(shared::Cols(l, 1, 4));
            const std::string from = "Line  Dot  " + Scenario_Position(l) + "  " + point;
            const std::string text = "Text  " + point + "  " + std::string(kind.substr(0, 3));
            // An ETP is joined to the airports of both following lines but labelled only with the
            // second, so that two lines don't print the label twice. An EEP takes only the first
            // of these airports and an EEX only the second. Each match sets its own colour, as the
            // scenario's order decides which airport comes first.
            if (kind == "ETP:") {
                if (a1 == icao) {
                    out.push_back(kBrown);
                    out.push_back(from);
                }
                if (a2 == icao) {
                    out.push_back(kBrown);
                    out.push_back(from);
                    out.push_back(text);
                }
            } else if (kind == "EEP:" ? a1 == icao : a2 == icao) {
                out.push_back(kRed);
                out.push_back(from);
                out.push_back(text);
            }
        }
    }
    return out;
}

} // namespace planner
