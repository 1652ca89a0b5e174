#include "dataset_fixture.h"

#include <fstream>

#include "platform/fs/paths.h"
#include "shared/container/container_contents.h"
#include "shared/container/container_reader.h"
#include "tests/support/every_byte.h"

namespace datasetup_test {
namespace {

struct Export : DataSet {
    void SetUp() override {
        DataSet::SetUp();
        fsys::create_directories(root / "Service");
        put("Flplan/Company/ABC.CPY", "line 1\r\nline 2\r\n");
        put("Flplan/empty.txt", "");
        start();
        f().Opt_EXP.user_click();
    }
    void new_file(const std::string& rel) {
        host.queue_file(full(rel));
        f().Cmd_New.user_click();
    }
    void add_file(const std::string& path) {
        host.queue_file(path);
        f().Cmd_ADD.user_click();
    }
    const ui::MessageRequest& last_box() const { return host.boxes().back(); }
};

// The list of contents a data set begins with: a folder line, the list's file line, its title
// and a row for each entry (lines, bytes without line ends, CRC-32 of the lines with CR LF, path).
std::string Contents(const std::vector<std::string>& rows) {
    std::string s = "XVP=\\\r\nXVX=\\XVX-CONTENTS.TXT\r\nXVX CONTENTS 1 FILES " +
                    std::to_string(rows.size()) + "\r\n";
    for (const std::string& r : rows) s += r + "\r\n";
    return s;
}

TEST_F(Export, NewFileThenAddFileWritesTheEntry) {
    new_file("Service\\DEMO.XVX");
    EXPECT_EQ(host.file_dialogs().back().title, "NEW Export File ..");
    EXPECT_EQ(host.file_dialogs().back().file_name, "Untitled.XVX");
    EXPECT_EQ(host.file_dialogs().back().filter, "EXport Files (*.xvx)|*.xvx");
    EXPECT_EQ(host.file_dialogs().back().init_dir, full("Service"));
    EXPECT_EQ(f().Lbl_Title.Caption(), "DEMO.XVX");
    EXPECT_FALSE(fsys::exists(root / "Service/DEMO.XVX")) << "the first ADD FILE makes it";
    add_file(full("Flplan\\Company\\ABC.CPY"));
    EXPECT_EQ(host.file_dialogs().back().title, " Export File ..");
    EXPECT_EQ(last_box().title, "APPEND FILE ..");
    EXPECT_EQ(last_box().text, "File " + full("Flplan\\Company\\ABC.CPY") + " appended!   ");
    EXPECT_EQ(slurp(root / "Service/DEMO.XVX"),
              Contents({"2 12 ABEB993E \\Flplan\\Company\\ABC.CPY"}) +
                  "XVP=\\Flplan\\Company\\\r\nXVX=\\Flplan\\Company\\ABC.CPY\r\nline 1\r\nline "
                  "2\r\n");
}

TEST_F(Export, RefusedNamesAndFilesChangeNothing) {
    // ADD FILE before any NEW FILE does nothing: it shows no dialog.
    f().Cmd_ADD.user_click();
    EXPECT_TRUE(host.file_dialogs().empty());

    new_file("Service\\DEMO.XVX");
    add_file(full("Flplan\\Company\\ABC.CPY"));
    const std::string once = slurp(root / "Service/DEMO.XVX");
    // Cancel in NEW FILE keeps the current file.
    host.queue_file(std::nullopt);
    f().Cmd_New.user_click();
    EXPECT_EQ(f().export_file(), full("Service\\DEMO.XVX"));
    // An empty file, a missing file and a file outside the installation: the append error,
    // and the container byte-equal.
    for (const std::string& path : {full("Flplan\\empty.txt"), full("Flplan\\none.txt"),
                                    tmp.path().string() + "/x.txt", full("..\\x.txt")}) {
        add_file(path);
        EXPECT_EQ(last_box().title, "APPEND ERROR!") << path;
        EXPECT_EQ(last_box().text, "File " + path + " append ERROR!   ");
        EXPECT_EQ(ui::message_icon(last_box().style), ui::vbExclamation);
        EXPECT_EQ(slurp(root / "Service/DEMO.XVX"), once) << path;
    }
    // A name not ending in ".XVX": the error, and ADD FILE does nothing afterwards.
    new_file("Service\\DEMO.TXT");
    EXPECT_EQ(last_box().title, "FILENAME ERROR ..");
    EXPECT_EQ(last_box().text, "Invalid File-Name of Export File..   ");
    EXPECT_TRUE(f().export_file().empty());
    const auto dialogs = host.file_dialogs().size();
    f().Cmd_ADD.user_click();
    EXPECT_EQ(host.file_dialogs().size(), dialogs);
    EXPECT_EQ(slurp(root / "Service/DEMO.XVX"), once);
}

TEST_F(Export, AnExistingContainerIsEmptiedOrKept) {
    put("Service/OLD.XVX", "XVX=\\a\r\nkept\r\n");
    host.queue_answer(ui::vbNo);
    new_file("Service\\old.xvx");
    EXPECT_EQ(last_box().title, "FILENAME CONFLICT ..");
    EXPECT_EQ(last_box().text, "Existing File! - Overwrite ?   ");
    add_file(full("Flplan\\Company\\ABC.CPY"));
    // The old entries, as they stand, after the list that now names them too.
    const std::string kept =
        Contents({"1 4 EF9F5144 \\a", "2 12 ABEB993E \\Flplan\\Company\\ABC.CPY"});
    EXPECT_EQ(slurp(root / "Service/OLD.XVX").rfind(kept + "XVX=\\a\r\nkept\r\nXVP=", 0), 0u);

    host.queue_answer(ui::vbYes);
    new_file("Service\\OLD.XVX");
    EXPECT_EQ(slurp(root / "Service/OLD.XVX"), "");
}

// A file whose line would read as a file line of the container (it would replace XVK.INI where
// the container is unpacked) is not exported; the files before it are, and come back whole.
TEST_F(Export, AFileHoldingAHeaderLineIsRefusedByName) {
    put("NOTES.TXT", "my notes\r\nXVX=\\XVK.INI\r\n[evil]\r\n");
    new_file("Service\\DEMO.XVX");
    add_file(full("Flplan\\Company\\ABC.CPY"));
    const std::string once = slurp(root / "Service/DEMO.XVX");
    add_file(full("NOTES.TXT"));
    EXPECT_EQ(last_box().title, "APPEND ERROR!");
    EXPECT_EQ(last_box().text, "File " + full("NOTES.TXT") +
                                   " holds a line beginning with XVX= or XVP= and cannot be "
                                   "exported!   ");
    EXPECT_EQ(slurp(root / "Service/DEMO.XVX"), once);

    // Unpacked in another installation, the container writes ABC.CPY and leaves XVK.INI.
    navdb_test::TempFolder other;
    fsys::create_directories(other.path() / "Flplan");
    std::ofstream(other.path() / "XVK.INI", std::ios::binary) << "[kept]\r\n";
    const auto r = shared::container::import_container(platform::fs::Installation(other.path()),
                                                       root / "Service/DEMO.XVX");
    EXPECT_EQ(r.outcome, shared::container::ImportOutcome::Completed) << r.reason;
    EXPECT_EQ(slurp(other.path() / "Flplan/Company/ABC.CPY"), "line 1\r\nline 2\r\n");
    EXPECT_EQ(slurp(other.path() / "XVK.INI"), "[kept]\r\n");
}

// Only CR LF and CR end a line of a container: a bare LF and every other byte go out as they
// stand.
TEST_F(Export, EveryByteButABareCrGoesOutAsItStands) {
    put("Service/BIN.DAT", test_support::every_byte_file());
    new_file("Service\\DEMO.XVX");
    add_file(full("Service\\BIN.DAT"));
    EXPECT_EQ(last_box().title, "APPEND FILE ..");
    EXPECT_EQ(slurp(root / "Service/DEMO.XVX"),
              Contents({"3 261 534BD402 \\Service\\BIN.DAT"}) +
                  "XVP=\\Service\\\r\nXVX=\\Service\\BIN.DAT\r\n" +
                  test_support::every_byte_carried());
}

struct Import : DataSet {
    void SetUp() override {
        DataSet::SetUp();
        fsys::create_directories(root / "Service");
        fsys::create_directories(root / "Flplan");
    }
    void proceed_import(const std::string& container_rel) {
        f().Opt_IMP.user_click();
        host.queue_file(full(container_rel));
        f().Cmd_PROC.user_click();
    }
};

TEST_F(Import, AsksToRemoveTheContainerThenSaysCompleted) {
    put("Service/IN.XVX", "XVP=\\Flplan\\Company\\\r\nXVX=\\Flplan\\Company\\ABC.CPY\r\nx\r\n");
    put("Flplan/Company/ABC.CPY", "old\r\n");
    start();
    host.queue_answer(ui::vbNo);
    proceed_import("Service\\IN.XVX");
    ASSERT_EQ(host.boxes().size(), 2u);
    EXPECT_EQ(host.file_dialogs().back().title, "Open Import File ..");
    EXPECT_EQ(host.file_dialogs().back().filter, "Import Files (*.xvx)|*.xvx");
    EXPECT_EQ(host.boxes()[0].text, full("Service\\IN.XVX") + " done !\r\rRemove File ?");
    EXPECT_EQ(host.boxes()[0].title, "XVK_DSET");
    EXPECT_EQ(ui::message_buttons(host.boxes()[0].style), ui::vbYesNo);
    EXPECT_EQ(host.boxes()[1].text, "File import completed!   ");
    EXPECT_EQ(host.boxes()[1].title, "IMPORT FILE ..");
    EXPECT_EQ(slurp(root / "Flplan/Company/ABC.CPY"), "x\r\n");
    EXPECT_TRUE(fsys::exists(root / "Service/IN.XVX"));

    host.queue_answer(ui::vbYes);
    proceed_import("Service\\IN.XVX");
    EXPECT_FALSE(fsys::exists(root / "Service/IN.XVX"));
    EXPECT_EQ(host.boxes().back().text, "File import completed!   ");
}

TEST_F(Import, EveryByteButABareCrComesInAsItStands) {
    put("Service/IN.XVX", "XVX=\\Service\\BIN.DAT\r\n" + test_support::every_byte_file() +
                              "XVX=\\Service\\A.TXT\r\na\nb\r\n");
    start();
    host.queue_answer(ui::vbNo);
    proceed_import("Service\\IN.XVX");
    EXPECT_EQ(host.boxes().back().text, "File import completed!   ");
    EXPECT_EQ(slurp(root / "Service/BIN.DAT"), test_support::every_byte_carried());
    EXPECT_EQ(slurp(root / "Service/A.TXT"), "a\nb\r\n");
}

// The box says why, as the status line does: a file two folders deep, whose first folder is
// missing, is named with its line.
TEST_F(Import, ABadContainerGivesTheImportErrorAndItsReason) {
    const struct {
        std::string bytes, reason;
    } cases[] = {
        {"", "empty container"},
        {"first\r\nXVX=\\a\r\n", "line 1: content before the first file"},
        {"XVX=\\..\\a\r\n1\r\n", "line 1: \\..\\a may not be written"},
        {"XVP=\\Deep\\Deeper\\\r\nXVX=\\Deep\\Deeper\\A.TXT\r\nA\r\n",
         "line 1: folder \\Deep\\Deeper\\ has no parent"},
    };
    for (const auto& c : cases) {
        put("Service/BAD.XVX", c.bytes);
        host.clear_events();
        if (!program) start();
        const auto before = snapshot(root);
        proceed_import("Service\\BAD.XVX");
        const auto& box = host.boxes().back();
        EXPECT_EQ(box.text, "Import Error!   \r\rBAD.XVX : " + c.reason);
        EXPECT_EQ(box.title, "FILE ERROR...");
        EXPECT_EQ(ui::message_icon(box.style), ui::vbCritical);
        EXPECT_EQ(snapshot(root), before);
        EXPECT_FALSE(fsys::exists(tmp.path() / "a"));
    }
    // Cancel in the import dialog ends silently.
    const auto boxes = host.boxes().size();
    host.queue_file(std::nullopt);
    f().Cmd_PROC.user_click();
    EXPECT_EQ(host.boxes().size(), boxes);
}

// An import that the write would fail on part way is refused before its first entry, and the
// status line says which entry.
TEST_F(Import, AllOrNothingAndTheStatusLineSaysWhy) {
    put("Flplan/a.txt", "old a\r\n");
    put("Flplan/B.txt", "old b\r\n");
    fsys::create_directories(root / "Flplan/Folder");
    start();
    const struct {
        std::string bytes, status;
    } cases[] = {
        {"XVX=\\Flplan\\a.txt\r\nnew\r\nXVX=\\Flplan\\Folder\r\nx\r\n",
         "Import Error: line 3: \\Flplan\\Folder is a folder"},
        {"XVX=\\Flplan\\a.txt\r\nnew\r\nXVX=\\Flplan\\" + std::string(250, 'n') + "\r\n",
         "Import Error: line 3: name \\Flplan\\" + std::string(250, 'n') + " too long"},
        {"XVX=\\Flplan\\b.txt\r\nnew\r\nXVX=\\Flplan\\B.TXT\r\nnew\r\n",
         "Import Error: line 3: \\Flplan\\B.TXT differs in case from line 1"},
        {"XVX=\\Flplan\\a.txt\r\nnew\r\nXVX=\\Flplan\\c.txt\r\ncut",
         "Import Error: cut short: the last line of \\Flplan\\c.txt has no line end"},
    };
    for (const auto& c : cases) {
        put("Service/BAD.XVX", c.bytes);
        const auto before = snapshot(root);
        proceed_import("Service\\BAD.XVX");
        EXPECT_EQ(host.boxes().back().text,
                  "Import Error!   \r\rBAD.XVX : " +
                      c.status.substr(std::string("Import Error: ").size()));
        EXPECT_EQ(f().Lbl_Title.Caption(), c.status);
        EXPECT_EQ(snapshot(root), before);
    }
}

TEST_F(Import, LetsEventsRunAtEachFileAndDoneEndsAtOnce) {
    put("Service/IN.XVX", "XVX=\\one\r\n1\r\nXVX=\\two\r\n2\r\nXVX=\\three\r\n3\r\n");
    put("two", "old two\r\n");
    start();
    std::vector<std::string> seen;
    host.events_hook = [&] {
        seen.push_back(f().Lbl_Title.Caption());
        if (seen.size() == 2) f().Command3.user_click();
    };
    proceed_import("Service\\IN.XVX");
    host.events_hook = nullptr;
    EXPECT_EQ(seen,
              (std::vector<std::string>{"Proceeding " + full("one"), "Proceeding " + full("two")}));
    EXPECT_TRUE(program->finished());
    EXPECT_EQ(host.boxes().size(), 0u) << "no box after DONE";
    // A stopped import changes nothing.
    EXPECT_FALSE(fsys::exists(root / "one"));
    EXPECT_EQ(slurp(root / "two"), "old two\r\n");
    EXPECT_FALSE(fsys::exists(root / "three"));
    for (const auto& e : fsys::directory_iterator(root))
        EXPECT_NE(e.path().filename().string()[0], '.') << "temporary file left";
}

TEST_F(Import, InSetupModeAsksNothing) {
    put("XVK.CFG", "XVX=\\one\r\n1\r\n");
    start(); // the set-up runs and stops: the container names no navigation cycle
    fsys::remove(root / "one");
    const std::size_t boxes = host.boxes().size();
    int result = -1;
    f().Import_File(result, full("XVK.CFG"));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(host.boxes().size(), boxes);
    EXPECT_EQ(slurp(root / "one"), "1\r\n");
}

namespace {

std::string Demo_File(const std::string& rel) {
    std::ifstream in(fsys::path(TRAVENOR_SOURCE_DIR) / "demo" / "aircraft" / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// An aircraft export read by the set-up tool is judged as the aircraft editor judges it: by the
// export's list of contents, and by what the programs read back; nothing lands of a damaged one,
// and the box names the file. Without a list, and with a settings file, it reads as before.
TEST_F(Import, AnAircraftExportLandsOnlyWhole) {
    using shared::container::ContentsRow;
    const std::string id = "A320-DEM-TVA", p = "\\Aircraft\\" + id;
    const std::string air = Demo_File(id + ".AIR"), crs = Demo_File(id + "/NCR.CRS");
    const auto count = [](const std::string& body) {
        shared::container::EntryCount c;
        for (std::size_t at = 0; at < body.size();) {
            const std::size_t end = body.find("\r\n", at);
            c.add(std::string_view(body).substr(at, end - at), true);
            at = end + 2;
        }
        return c;
    };
    const std::vector<ContentsRow> rows = {{p + ".AIR", count(air)}, {p + "\\NCR.CRS", count(crs)}};
    std::string list;
    for (const std::string& l : shared::container::contents_lines(rows)) list += l + "\r\n";
    const std::string entries = "XVX=" + p + ".AIR\r\n" + air + "XVX=" + p + "\\NCR.CRS\r\n";
    const std::string head = "XVP=\\Aircraft\r\nXVP=" + p + "\r\n";
    const std::string listed = head + "XVX=" + p + "\\XVX-CONTENTS.TXT\r\n" + list + entries;
    // The cruise table cut at a line end, 10 lines into it.
    std::size_t ten = 0;
    for (int i = 0; i < 10; ++i) ten = crs.find("\r\n", ten) + 2;
    std::string no_main = air;
    no_main.erase(0, air.find("\r\n") + 2);
    const struct {
        const char* what;
        std::string bytes, reason; // empty: it lands
    } cases[] = {
        {"cut at a line end", listed + crs.substr(0, ten),
         "line 13: " + p + "\\NCR.CRS holds 10 lines, the export's contents say 171"},
        {"no main record", head + "XVX=" + p + ".AIR\r\n" + no_main, p + ".AIR - no Main Record"},
        {"whole", listed + crs, ""},
        {"whole, old form, with a settings file",
         head + entries + crs + "XVP=\\CONFIG\r\nXVX=\\CONFIG\\EMAIL.CFG\r\nSMTP\r\n", ""},
    };
    start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put("Service/AC.XVX", c.bytes);
        const auto before = snapshot(root);
        host.queue_answer(ui::vbNo);
        proceed_import("Service\\AC.XVX");
        if (!c.reason.empty()) {
            EXPECT_EQ(host.boxes().back().text, "Import Error!   \r\rAC.XVX : " + c.reason);
            EXPECT_EQ(snapshot(root), before);
            continue;
        }
        EXPECT_EQ(host.boxes().back().text, "File import completed!   ");
        EXPECT_EQ(slurp(root / "Aircraft" / (id + ".AIR")), air);
        EXPECT_EQ(slurp(root / "Aircraft" / id / "NCR.CRS"), crs);
        EXPECT_FALSE(fsys::exists(root / "Aircraft" / id / "XVX-CONTENTS.TXT"));
    }
    EXPECT_EQ(slurp(root / "CONFIG" / "EMAIL.CFG"), "SMTP\r\n");
}

} // namespace
} // namespace datasetup_test
