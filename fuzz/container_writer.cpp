// The container writer: any bytes as a file of the installation, added to a new export file by
// the set-up tool's NEW FILE and ADD FILE as a user does. A file holding a line that reads as a
// folder or file line must be refused and leave no container; a file that begins as a program
// does may be packed, but the import never writes it; any other non-empty file must come back
// from the import as its lines, each ended by CR LF, and nothing else may change. A container
// ends a line at CR LF or CR only: a bare LF is carried inside its line.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "datasetup/frm_dataset.h"
#include "datasetup/program.h"
#include "fuzz/support/scratch.h"
#include "platform/text/lines.h"
#include "platform/ui/test_host.h"
#include "shared/container/container_lines.h"

namespace {

void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

// The file's lines as a container carries them: split at CR LF or CR, a bare LF kept.
platform::text::Lines carried_lines(std::string_view bytes) {
    platform::text::Lines out;
    std::string line;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            out.lines.push_back(std::move(line));
            line.clear();
            open = false;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            continue;
        }
        line.push_back(bytes[i]);
        open = true;
    }
    if (open) out.lines.push_back(std::move(line));
    out.last_line_terminated = !open;
    return out;
}

bool holds_header_line(const platform::text::Lines& lines) {
    for (const std::string& l : lines.lines)
        if (l.rfind("XVX=", 0) == 0 || l.rfind("XVP=", 0) == 0) return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch& s = fuzz::scratch();
    const auto& inst = s.fresh();
    const std::string_view bytes = fuzz::as_text(data, size);
    s.write("Flplan\\Company\\NOTES.TXT", bytes);
    s.write("Service\\keep.txt", "keep\r\n");

    ui::TestHost host;
    auto program = datasetup::make_program({inst.root().string(), false, &host, {}});
    auto& dataset = static_cast<datasetup::Program&>(*program).frm_dataset();
    program->start();
    const std::string container = inst.folder() + "\\Service\\OUT.XVX";
    host.queue_file(container);
    dataset.Cmd_New_Click();
    if (dataset.export_file() != container) fail("NEW FILE did not take the export file");
    host.clear_boxes();
    dataset.Append_File(inst.folder() + "\\Flplan\\Company\\NOTES.TXT", "NOTES.TXT");
    if (host.boxes().size() != 1) fail("ADD FILE did not say how it went");
    const std::string& title = host.boxes()[0].title;

    const platform::text::Lines lines = carried_lines(bytes);
    const bool refused = lines.lines.empty() || holds_header_line(lines);
    if (refused) {
        if (title != "APPEND ERROR!") fail("a file that cannot be packed was packed");
        if (inst.exists("Service\\OUT.XVX")) fail("a refused file left a container");
    } else {
        if (title != "APPEND FILE ..") fail("a file that can be packed was refused");
        // Unpacked over itself, the file comes back as its lines with CR LF line ends.
        s.write("Flplan\\Company\\NOTES.TXT", "");
        host.queue_answer(ui::vbNo); // keep the container
        int result = -1;
        dataset.Import_File(result, container);
        std::string back;
        if (shared::container::starts_like_program(lines.lines.front())) {
            if (result == 0) fail("the import wrote a file that begins as a program");
            if (!inst.read_file("Flplan\\Company\\NOTES.TXT", back) || !back.empty())
                fail("a refused import changed the file");
        } else {
            if (result != 0) fail("the import refused a container the writer made");
            if (!inst.read_file("Flplan\\Company\\NOTES.TXT", back))
                fail("the file did not come back");
            std::string expected;
            for (const std::string& l : lines.lines) expected += l + "\r\n";
            if (back != expected) fail("the file came back changed");
        }
    }
    std::string keep;
    if (!inst.read_file("Service\\keep.txt", keep) || keep != "keep\r\n")
        fail("another file changed");
    s.check_contained();
    return 0;
}
