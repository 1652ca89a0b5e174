// navgen: writes a NAVDB folder (nav.dat, apt.dat, fir.dat, def.dat, awy.dat, Cycle.inf)
// from our CSV source tables, or a synthetic world-scale database for speed measurements.
// --cycle issues the same tables as another cycle id; --dct writes the source's direct
// segments (dctnav.dat, dctawy.dat) into a folder of their own. --mesh adds to the world an
// airway mesh of near neighbours over North America, the North Atlantic and Europe, on which
// route searches can be measured. The source tables' points and airports carry the magnetic
// variation of the plotter's model at the date their cycle takes effect (a cycle issued again
// with --cycle keeps the tables' values).
#include "navindex/gen/compose.h"
#include "navindex/gen/mesh.h"
#include "navindex/gen/source.h"
#include "navindex/gen/synthetic.h"
#include "tools/navgen/source_variation.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

int usage() {
    std::fputs("usage: navgen --source DIR --out NAVDB [--encoded] [--cycle ID] [--dct DIR]\n"
               "       navgen --world --out NAVDB [--encoded] [--seed N] [--scale F] [--mesh]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::string source, out, cycle, dct;
    bool world = false, encoded = false, mesh = false;
    navindex::gen::WorldSize size;
    double scale = 1.0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if (a == "--source" && has_value)
            source = argv[++i];
        else if (a == "--out" && has_value)
            out = argv[++i];
        else if (a == "--cycle" && has_value)
            cycle = argv[++i];
        else if (a == "--dct" && has_value)
            dct = argv[++i];
        else if (a == "--world")
            world = true;
        else if (a == "--mesh")
            mesh = true;
        else if (a == "--encoded")
            encoded = true;
        else if (a == "--seed" && has_value)
            size.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--scale" && has_value)
            scale = std::strtod(argv[++i], nullptr);
        else
            return usage();
    }
    if (out.empty() || world == !source.empty() || !(scale > 0)) return usage();
    if (!cycle.empty() && cycle.size() != 6) return usage();
    if (world && !dct.empty()) return usage();
    if (mesh && !world) return usage();

    navindex::gen::NavdbLines lines;
    std::string error;
    if (world) {
        const auto scaled = [&](std::size_t n) {
            return std::max<std::size_t>(1, static_cast<std::size_t>(n * scale));
        };
        size.nav = scaled(size.nav);
        size.airway = scaled(size.airway);
        size.airport = scaled(size.airport);
        size.procedure = scaled(size.procedure);
        size.fir = scaled(size.fir);
        lines = navindex::gen::synthetic_world(size);
        if (mesh) {
            navindex::gen::MeshSize m;
            m.seed = size.seed;
            navindex::gen::NavdbLines joined;
            if (!navindex::gen::compose(navindex::gen::world_mesh(m), joined, error)) {
                std::fprintf(stderr, "navgen: %s\n", error.c_str());
                return 1;
            }
            lines.nav.insert(lines.nav.end(), joined.nav.begin(), joined.nav.end());
            lines.awy.insert(lines.awy.end(), joined.awy.begin(), joined.awy.end());
        }
    } else {
        navindex::gen::SourceData src;
        navindex::gen::VariationModel variation;
        if (!navindex::gen::read_source_folder(source, src, error) ||
            !navgen::Source_Variation(src, source, variation, error) ||
            !navindex::gen::compose(src, lines, error, variation)) {
            std::fprintf(stderr, "navgen: %s\n", error.c_str());
            return 1;
        }
    }
    if (!cycle.empty()) lines.cycle = cycle;
    if (!navindex::gen::write_navdb(out, lines, encoded, error) ||
        (!dct.empty() && !navindex::gen::write_directs(dct, lines, encoded, error))) {
        std::fprintf(stderr, "navgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("navgen: %zu nav, %zu airport, %zu FIR, %zu procedure, %zu airway records%s\n",
                lines.nav.size(), lines.apt.size(), lines.fir.size(), lines.def.size(),
                lines.awy.size(), encoded ? " (encoded)" : "");
    return 0;
}
