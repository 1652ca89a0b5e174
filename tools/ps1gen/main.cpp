// Writes the demo's PS1 data from the demo navigation tables: 747WPT.DAT and the seven 747*.STA
// under PS12, the 747*.APT region files under PS12 and PS13 with runway groups of our own, the
// procedure files under PS13\deparr\<ICAO>\ and a route file of the demo flight under
// PS13\routes\.
//   ps1gen --source demo/navdata --out INSTALL/ORTELIA/PS1
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ps1_writer.h"

int main(int argc, char** argv) {
    std::string source, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--source")
            source = argv[i + 1];
        else if (a == "--out")
            out = argv[i + 1];
    }
    if (source.empty() || out.empty()) {
        std::cerr << "usage: ps1gen --source NAVDATA --out PS1_FOLDER\n";
        return 2;
    }
    try {
        ps1gen::WriteAll(source, out);
    } catch (const std::exception& e) {
        std::cerr << "ps1gen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
