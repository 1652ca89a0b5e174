// What a PDF the backend printed holds, read back with poppler's tools (Debian poppler-utils):
// its text as pdftotext lays it out, and one page rendered to a PNG for a look.
#pragma once

#include <cstdio>
#include <string>

namespace qtui_test {

// The whole output of a shell command, or "" when it could not run.
inline std::string command_output(const std::string& command) {
    std::string out;
    FILE* p = ::popen(command.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
    return out;
}

inline bool have_poppler() {
    return command_output("command -v pdftotext && command -v pdftoppm").find("pdftoppm") !=
           std::string::npos;
}

// The PDF's text, pages separated by form feeds; the layout of each line kept.
inline std::string pdf_text(const std::string& pdf) {
    return command_output("pdftotext -layout '" + pdf + "' - 2>/dev/null");
}

inline int pdf_page_count(const std::string& pdf) {
    const std::string info = command_output("pdfinfo '" + pdf + "' 2>/dev/null");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// Page `page` (from 1) as `png_prefix`-N.png at `dpi`; true when pdftoppm succeeded.
inline bool pdf_page_png(const std::string& pdf, int page, const std::string& png_prefix,
                         int dpi = 60) {
    const std::string n = std::to_string(page);
    const std::string cmd = "pdftoppm -png -r " + std::to_string(dpi) + " -f " + n + " -l " + n +
                            " '" + pdf + "' '" + png_prefix + "' 2>/dev/null && echo done";
    return command_output(cmd).find("done") != std::string::npos;
}

} // namespace qtui_test
