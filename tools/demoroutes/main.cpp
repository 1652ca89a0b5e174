// demoroutes: writes the demo installation's route files (Flplan\Flightplans) and default
// alternates files (Flplan\Airports) from the demo navigation source tables, so that every
// airport, navaid, waypoint and procedure record in them is the database's own.
//
//   demoroutes --source demo/navdata --routes demo/planner/routes.txt --out INSTALL
#include "navindex/gen/compose.h"
#include "navindex/gen/source.h"
#include "platform/fs/door.h"
#include "platform/fs/files.h"
#include "tools/demoroutes/route_text.h"
#include "tools/navgen/source_variation.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fputs("usage: demoroutes --source DIR --routes FILE --out INSTALL\n", stderr);
    return 2;
}

bool write_file(const std::filesystem::path& path, const demoroutes::Output& file) {
    const auto place = platform::fs::Place::in_own_folder(path);
    platform::fs::Place::in_own_folder(path.parent_path()).make_folder();
    return file.text.empty() ? place.write_lines_atomic(file.lines) : place.write_atomic(file.text);
}

} // namespace

int main(int argc, char** argv) {
    std::string source, routes, out;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--source")
            source = argv[i + 1];
        else if (a == "--routes")
            routes = argv[i + 1];
        else if (a == "--out")
            out = argv[i + 1];
        else
            return usage();
    }
    if (source.empty() || routes.empty() || out.empty()) return usage();

    navindex::gen::SourceData src;
    navindex::gen::NavdbLines db;
    navindex::gen::VariationModel variation;
    std::string error;
    // The variation model of the navigation data, so that the records are the database's own.
    if (!navindex::gen::read_source_folder(source, src, error) ||
        !navgen::Source_Variation(src, source, variation, error) ||
        !navindex::gen::compose(src, db, error, variation)) {
        std::fprintf(stderr, "demoroutes: %s\n", error.c_str());
        return 1;
    }
    std::ifstream in(routes);
    if (!in) {
        std::fprintf(stderr, "demoroutes: cannot read %s\n", routes.c_str());
        return 1;
    }
    const demoroutes::Database data(db);
    std::string line;
    int n = 0, lineno = 0;
    while (std::getline(in, line)) {
        ++lineno;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        demoroutes::Output file;
        if (!demoroutes::build(data, line, file, error)) {
            std::fprintf(stderr, "demoroutes: %s line %d: %s\n", routes.c_str(), lineno,
                         error.c_str());
            return 1;
        }
        if (!write_file(std::filesystem::path(out) / file.folder / file.name, file)) {
            std::fprintf(stderr, "demoroutes: cannot write %s\n", file.name.c_str());
            return 1;
        }
        ++n;
    }
    std::printf("demoroutes: %d files\n", n);
    return 0;
}
