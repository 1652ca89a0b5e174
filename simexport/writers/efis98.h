// The EFIS98 user flight plans of the loaded plan: "Seg_Name.efpu" in the add-on's FlightPlans
// folder with the departure, SID, en-route, STAR and arrival sections, and with "Add Alternate"
// "Seg_Name_ALT.efpu" for the flight on from the destination to the alternate. The legs of each
// section are copied into the work lists LstSID, LstRTD, LstSTD, LstARD (LstGA stays empty),
// which keep what the last run left: the adventure reads them.
#pragma once

#include <string>
#include <string_view>

namespace simexport {

// The coordinate texts of a position block: "5.12345", "-104.50000" (degrees without leading
// zeros but their last digit, ".", the five fraction digits as they stand).
struct Efis_Coords {
    std::string lon, lat;
};
Efis_Coords LatLon(std::string_view block);

// What shapes a waypoint line besides the leg line itself.
struct Efis_Options {
    bool altitudes = false;   // "Use Altitudes in EFIS": the planned levels
    int alt_choice = 0;       // 3 while the alternate's arrival is written
    std::string faf_nav_main; // navaid of the final approach fix, main plan
    std::string faf_nav_alt;  // and alternate
};

// One waypoint line of 52 columns (59 on a joining point).
std::string EfisWPT(std::string_view line, const Efis_Options& o);

// The text after "generated with " in line 2 of both files: the utility's name and version as
// its about box shows them.
std::string Efis_Generator();

// frm_XVK_FS::Efpu writes both files and fills the work lists; Alt_Choice is 2 after an
// alternate file.

} // namespace simexport
