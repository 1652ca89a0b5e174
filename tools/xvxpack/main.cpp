// xvxpack: packs files of an installation folder into an export/import container, the form of
// the set-up file XVK.CFG, through the suite's own container writer, with its list of contents
// first.
//   xvxpack CONTAINER FOLDER [FILE...]
// FILE is a path relative to FOLDER (slashes or backslashes); without FILE arguments the
// paths are read from standard input, one a line. The container is replaced whole, and only
// when every file went in.
#include "platform/fs/paths.h"
#include "shared/container/container_writer.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: xvxpack CONTAINER FOLDER [FILE...]\n", stderr);
        return 2;
    }
    const platform::fs::Installation inst{platform::fs::Path(argv[2])};
    std::vector<std::string> files(argv + 3, argv + argc);
    if (files.empty())
        for (std::string line; std::getline(std::cin, line);)
            if (!line.empty()) files.push_back(line);
    // The list of contents comes first: a set-up file cut at a line end is named on import.
    std::vector<shared::container::ListedEntry> entries;
    for (std::string relative : files) {
        for (char& c : relative)
            if (c == '/') c = '\\';
        if (relative.front() != '\\') relative.insert(0, 1, '\\');
        const std::size_t name = relative.size() - relative.find_last_of('\\') - 1;
        const auto source = inst.resolve_inside("", relative);
        if (!source) {
            std::fprintf(stderr, "xvxpack: %s cannot be packed (missing)\n", relative.c_str());
            return 1;
        }
        entries.push_back({relative, name, inst.place_of(*source)});
    }
    using shared::container::ListedResult;
    const auto r = shared::container::write_listed(
        platform::fs::Place::in_own_folder(argv[1]), "\\",
        "\\" + std::string(shared::container::kContentsName), entries);
    if (r.result == ListedResult::NotWritten) {
        std::fprintf(stderr, "xvxpack: %s cannot be written\n", argv[1]);
        return 1;
    }
    if (r.result != ListedResult::Written) {
        std::fprintf(stderr, "xvxpack: %s cannot be packed (%s)\n", r.relative.c_str(),
                     r.result == ListedResult::HeaderLine ? "a line begins with XVX= or XVP="
                     : r.result == ListedResult::Changed  ? "it changed while packed"
                                                          : "missing or empty");
        return 1;
    }
    return 0;
}
