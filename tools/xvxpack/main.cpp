// xvxpack: packs files of an installation folder into an export/import container, the form of
// the set-up file XVK.CFG, through the suite's own container writer.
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
    shared::container::ContainerWriter writer;
    if (!writer.open(platform::fs::Place::in_own_folder(argv[1]), false)) {
        std::fprintf(stderr, "xvxpack: %s cannot be written\n", argv[1]);
        return 1;
    }
    for (std::string relative : files) {
        for (char& c : relative)
            if (c == '/') c = '\\';
        if (relative.front() != '\\') relative.insert(0, 1, '\\');
        const std::size_t name = relative.size() - relative.find_last_of('\\') - 1;
        const auto source = inst.resolve_inside("", relative);
        if (!source || !writer.add(relative, name, inst.place_of(*source))) {
            std::fprintf(stderr, "xvxpack: %s cannot be packed (%s)\n", relative.c_str(),
                         writer.holds_header_line() ? "a line begins with XVX= or XVP="
                                                    : "missing or empty");
            return 1;
        }
    }
    if (!writer.commit()) {
        std::fprintf(stderr, "xvxpack: %s cannot be written\n", argv[1]);
        return 1;
    }
    return 0;
}
