// Every delete, move and write path of the suite on an installation whose folders or files are
// symbolic links to a folder and a file outside it: the outside folder and file stay as they
// were, and a link that is removed goes as a link.
#include "dataset_fixture.h"

#include <utime.h>

#include <functional>

#include "platform/fs/paths.h"
#include "shared/aircraft/aircraft_data_set.h"
#include "shared/container/container_reader.h"
#include "shared/time/local_clock.h"
#include "shared/windows/del_file_call.h"
#include "shared/windows/frm_del_file.h"

namespace datasetup_test {
namespace {

// Joins `folder` and `name` without a separator, so `folder` must end in a backslash, and `lines`
// must bring its own line ends so that entries can be strung together. With "\NAVDB\" and
// "Cycle.inf" the second line reads XVX=\NAVDB\Cycle.inf.
std::string link_entry(const std::string& folder, const std::string& name,
                       const std::string& lines) {
    return "XVP=" + folder + "\r\nXVX=" + folder + name + "\r\n" + lines;
}

// Looks at the path itself and does not follow it. An error gives false instead of an exception,
// so a path that is gone also counts as "not a link".
bool is_link(const fsys::path& p) {
    std::error_code ec;
    return fsys::is_symlink(p, ec);
}

// Fixture that keeps the link targets beside a record of how they looked. A case first places its
// links, then runs the path under test; the comparison with the record is left to the test body.
struct LinksOut : DataSet {
    fsys::path outside = tmp.path() / "outside";
    fsys::path outside_file = tmp.path() / "outside.txt";
    // Taken at the end of SetUp. A case that itself adds something to the outside folder must take
    // it again before it acts, or its own preparation would count as damage.
    std::map<std::string, std::string> outside_before;

    void SetUp() override {
        DataSet::SetUp();
        fsys::create_directories(outside / "CRT");
        // The names are chosen to be hit: with NAVDB linked here, NAVDB/map.ind is this map.ind,
        // and with Airway linked here, Airway/CRT is this CRT. The CRT folder has to exist first,
        // since a stream does not create folders.
        for (const char* name : {"keep.txt", "map.ind", "nav.dat", "A.SEQ", "CRT/crt.old"})
            std::ofstream(outside / name, std::ios::binary) << "outside " << name << "\r\n";
        std::ofstream(outside_file, std::ios::binary) << "outside file\r\n";
        outside_before = snapshot(outside);
        put("XVK_NAVIND", "program file");
    }
    // `rel` (a path of the installation) becomes a link to `to`.
    void link(const std::string& rel, const fsys::path& to) {
        fsys::create_directories((root / rel).parent_path());
        // Creating a link fails where something already stands, so that goes first. remove_all
        // does not follow links: linking the same path twice drops the old link and leaves its
        // target whole.
        fsys::remove_all(root / rel);
        fsys::create_symlink(to, root / rel);
    }
    const platform::fs::Installation& inst() { return p().installation(); }
    // Last changed years before the dialog's "today".
    static void make_old(const fsys::path& file) {
        // Midnight UTC of that day, for both access and change time. The clock in del_file stands
        // at 9 March 2024, so such a file is more than fourteen years old there.
        const utimbuf times{1262304000, 1262304000}; // 2010-01-01
        ASSERT_EQ(::utime(file.c_str(), &times), 0);
    }
    // The three entries all lie under NAVDB, so a link at NAVDB or at one of its files is in the
    // way of the unpacking.
    void setup_file() {
        put("XVK.CFG", link_entry("\\NAVDB\\", "Cycle.inf", "200303\r\n") +
                           link_entry("\\NAVDB\\xvk200303\\", "nav.dat", "new nav\r\n") +
                           link_entry("\\NAVDB\\xvk200303\\", "Cycle.inf", "200303\r\n"));
    }
    // Expects the links and old folders of the case to be in place already. The setup file is
    // written before the installation is made, and the answer is queued before start(), because
    // the question comes up while start() runs.
    void run_setup() {
        setup_file();
        make();
        host.queue_answer(ui::vbOK); // remove the old version's folders
        start();
    }
    // Runs the file dialog on one folder. What is queued as the modal runs while the dialog is
    // shown: first the clicks of `act`, then the one on Command2. It must be queued before
    // Show_Del_File, and it holds the dialog by reference, which lives until this method returns.
    void del_file(const std::string& folder, bool backups,
                  const std::function<void(shared::Frm_Del_File&)>& act) {
        // A fixed day, so that the age of a file does not depend on when the suite runs.
        shared::LocalClock clock([] { return shared::LocalTime{{2024, 3, 9}, 10, 30, 0}; });
        shared::Frm_Del_File dialog(host, clock);
        host.queue_modal([&](ui::Form&) {
            act(dialog);
            dialog.Command2.user_click();
        });
        shared::Show_Del_File(dialog, inst(), {folder, {"*.*"}, backups});
    }
};

// One row of the table. The functions get the fixture as an argument and capture nothing, because
// the table is built before a fixture exists.
struct LinkCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores; the free text goes into `name`.
    const char* id; // the test's name
    const char* name;
    std::function<void(LinksOut&)> run;
    // What the path does to the installation, checked after the outside stayed whole.
    std::function<void(LinksOut&)> check;
};

// In each row the links are made before the program starts or the set-up runs. A row with nullptr
// as its last entry asks for nothing beyond an unchanged outside.
const LinkCase kCases[] = {
    {"FirstRunOldFoldersAreLinks",
     "first run: Nav, Airway and FIR are links to a folder, Procs holds links",
     [](LinksOut& t) {
         t.link("Nav", t.outside);
         t.link("Airway", t.outside); // Airway\CRT lies outside
         t.link("FIR", t.outside);
         // A plain file between the links: its absence afterwards shows that the clearing of Procs
         // did take place.
         t.put("Procs/proc.old", "x");
         t.link("Procs/file.lnk", t.outside_file);
         t.link("Procs/folder.lnk", t.outside);
         t.run_setup();
     },
     [](LinksOut& t) {
         // symlink_status reports on the link itself. A plain exists() follows it, and would also
         // say "gone" for a link left behind whose target had been deleted.
         for (const char* f : {"Nav", "Airway", "FIR", "Procs/file.lnk", "Procs/proc.old"})
             EXPECT_FALSE(fsys::exists(fsys::symlink_status(t.root / f))) << f;
     }},
    {"FirstRunAirwayCrtIsALink", "first run: Airway\\CRT is a link to a folder",
     [](LinksOut& t) {
         t.put("Nav/nav.old", "x");
         t.put("Airway/awy.old", "x");
         // Here Airway is a real folder, so the deletion has to go into it and meets the link one
         // level down.
         t.link("Airway/CRT", t.outside);
         t.run_setup();
     },
     [](LinksOut& t) { EXPECT_FALSE(fsys::exists(fsys::symlink_status(t.root / "Airway"))); }},
    {"FirstRunNavdbIsALink", "first run: NAVDB is a link to a folder",
     [](LinksOut& t) {
         // The outside folder has its own map.ind and nav.dat, which a set-up that followed the
         // link would delete or overwrite.
         t.link("NAVDB", t.outside);
         t.run_setup();
     },
     [](LinksOut& t) { EXPECT_TRUE(fsys::exists(t.root / "XVK.CFG")) << "the set-up stopped"; }},
    {"FirstRunIndexFilesAreLinks", "first run: old index files are links to a file",
     [](LinksOut& t) {
         // Both old indexes lead to the same outside file. Afterwards map.ind may be missing or a
         // plain file, but no longer a link; writing through it would show in the text of the
         // outside file.
         t.link("NAVDB/map.ind", t.outside_file);
         t.link("NAVDB/nav.ind", t.outside_file);
         t.put("NAVDB/xvk200303/nav.dat", "cycle nav\r\n");
         t.run_setup();
     },
     [](LinksOut& t) { EXPECT_FALSE(is_link(t.root / "NAVDB/map.ind")); }},
    {"CycleActivationNavdbIsALink", "cycle activation: NAVDB is a link to a folder",
     [](LinksOut& t) {
         t.link("NAVDB", t.outside);
         fsys::create_directories(t.outside / "xvk200304");
         std::ofstream(t.outside / "xvk200304/nav.dat") << "cycle nav\r\n";
         std::ofstream(t.outside / "xvk200304/Cycle.inf") << "200304\r\n";
         // The cycle folder was added to the outside just above, so the record is renewed to
         // include it.
         t.outside_before = snapshot(t.outside);
         t.start();
         // The cycle is picked by its text, so its place in the list does not matter.
         for (int i = 0; i < t.f().Lst_Cycles.ListCount(); ++i)
             if (t.f().Lst_Cycles.List(i) == "xvk200304") t.f().Lst_Cycles.user_choose(i);
         t.f().Cmd_Activate.user_click();
     },
     nullptr},
    {"FileMaintenanceDeleteInALinkedFolder",
     "file maintenance: deleting in a folder that is a link to a folder",
     [](LinksOut& t) {
         // Data itself is the link, so the files the dialog deals with are the outside ones, A.SEQ
         // among them.
         t.link("Data", t.outside);
         t.start();
         t.del_file("Data", false, [](shared::Frm_Del_File& d) {
             d.Command3.user_click(); // select all
             d.Command1.user_click();
         });
     },
     nullptr},
    {"FileMaintenanceDeleteALinkToAFile", "file maintenance: deleting a link to a file",
     [](LinksOut& t) {
         // The reverse of the case before: Data is a real folder and only the entry is a link, so
         // the deletion has to succeed, on the link.
         t.link("Data/A.SEQ", t.outside_file);
         t.start();
         t.del_file("Data", false, [](shared::Frm_Del_File& d) {
             d.Command3.user_click();
             d.Command1.user_click();
         });
     },
     [](LinksOut& t) { EXPECT_FALSE(fsys::exists(fsys::symlink_status(t.root / "Data/A.SEQ"))); }},
    {"FileMaintenanceBackupIntoALinkedBackup",
     "file maintenance: backup into a Backup folder that is a link",
     [](LinksOut& t) {
         t.put("Data/OLD.SEQ", "old\r\n");
         t.make_old(t.root / "Data/OLD.SEQ");
         t.link("Data/Backup", t.outside);
         t.start();
         t.del_file("Data", true, [](shared::Frm_Del_File& d) { d.Cmd_Backup(2).user_click(); });
     },
     [](LinksOut& t) { EXPECT_EQ(slurp(t.root / "Data/OLD.SEQ"), "old\r\n"); }},
    {"FileMaintenanceBackupOfALinkedFolder", "file maintenance: backup of a folder that is a link",
     [](LinksOut& t) {
         t.link("Data", t.outside);
         fsys::create_directories(t.outside / "Backup");
         t.make_old(t.outside / "A.SEQ");
         // Taken after the Backup folder is made and A.SEQ is aged, since both change the outside.
         t.outside_before = snapshot(t.outside);
         t.start();
         t.del_file("Data", true, [](shared::Frm_Del_File& d) { d.Cmd_Backup(0).user_click(); });
     },
     nullptr},
    {"InstallationThroughALinkedFolder",
     "installation: delete, move and write through a link to a folder",
     [](LinksOut& t) {
         t.link("Flplan/Outfiles", t.outside);
         t.put("Flplan/mine.txt", "mine\r\n");
         t.start();
         const auto& i = t.inst();
         EXPECT_FALSE(i.delete_file("Flplan\\Outfiles\\keep.txt"));
         EXPECT_FALSE(i.delete_folder("Flplan\\Outfiles\\CRT"));
         // Moving is tried in both directions: out of the linked folder, which would delete there,
         // and into it, which would write there.
         EXPECT_FALSE(i.move("Flplan\\Outfiles\\nav.dat", "Flplan\\nav.dat"));
         EXPECT_FALSE(i.move("Flplan\\mine.txt", "Flplan\\Outfiles\\mine.txt"));
         EXPECT_FALSE(i.write_file_atomic("Flplan\\Outfiles\\keep.txt", "new"));
         EXPECT_FALSE(i.write_lines_atomic("Flplan\\Outfiles\\new.txt", {"new"}));
         EXPECT_FALSE(i.copy_file("Flplan\\mine.txt", "Flplan\\Outfiles\\keep.txt"));
         EXPECT_FALSE(i.make_folder("Flplan\\Outfiles\\New"));
         // The link itself may go.
         EXPECT_TRUE(i.delete_folder("Flplan\\Outfiles"));
     },
     [](LinksOut& t) {
         EXPECT_FALSE(fsys::exists(fsys::symlink_status(t.root / "Flplan/Outfiles")));
         // The source of the refused move and of the refused copy, so it has to be left in place
         // with its text.
         EXPECT_EQ(slurp(t.root / "Flplan/mine.txt"), "mine\r\n");
     }},
    {"InstallationDeleteALinkToAFile", "installation: deleting a link to a file",
     [](LinksOut& t) {
         t.link("Flplan/file.lnk", t.outside_file);
         t.start();
         EXPECT_TRUE(t.inst().delete_file("Flplan\\file.lnk"));
     },
     [](LinksOut& t) {
         EXPECT_FALSE(fsys::exists(fsys::symlink_status(t.root / "Flplan/file.lnk")));
     }},
    {"AircraftDeletionOfLinks", "aircraft deletion: the aircraft folder and file are links",
     [](LinksOut& t) {
         t.link("Aircraft/TEST", t.outside);
         t.link("Aircraft/TEST.AIR", t.outside_file);
         t.start();
         // One name covers both links, the folder TEST and the file TEST.AIR, and the deletion
         // reports success although neither target is touched.
         EXPECT_TRUE(aircraft::Delete_Aircraft(t.inst(), "TEST"));
     },
     [](LinksOut& t) {
         EXPECT_FALSE(fsys::exists(fsys::symlink_status(t.root / "Aircraft/TEST")));
         EXPECT_FALSE(fsys::exists(fsys::symlink_status(t.root / "Aircraft/TEST.AIR")));
     }},
    {"ImportIntoALinkedFolder", "import: entries into a folder that is a link",
     [](LinksOut& t) {
         t.link("Flplan/Outfiles", t.outside);
         // The first entry would overwrite a file that exists outside, the second would create one
         // a folder deeper.
         t.put("Service/IN.XVX", link_entry("\\Flplan\\Outfiles\\", "keep.txt", "imported\r\n") +
                                     link_entry("\\Flplan\\Outfiles\\CRT\\", "new.txt", "x\r\n"));
         t.start();
         // Starts at -1, so the 1 expected below can only have been set by Import_File.
         int result = -1;
         t.host.queue_answer(ui::vbYes);
         t.f().Import_File(result, t.full("Service\\IN.XVX"));
         EXPECT_EQ(result, 1);
     },
     nullptr},
    {"ImportRemovesAContainerInALinkedFolder",
     "import: removing a container that lies in a folder that is a link",
     [](LinksOut& t) {
         t.put("Flplan/a.txt", "a\r\n");
         std::ofstream(t.outside / "IN.XVX", std::ios::binary)
             << link_entry("\\Flplan\\", "b.txt", "b\r\n");
         // The record now includes the container, so removing it through the link would show up as
         // a difference.
         t.outside_before = snapshot(t.outside);
         t.link("Service", t.outside);
         t.start();
         int result = -1;
         t.host.queue_answer(ui::vbYes); // "Remove File ?"
         t.f().Import_File(result, t.full("Service\\IN.XVX"));
     },
     [](LinksOut& t) { EXPECT_EQ(slurp(t.root / "Flplan/b.txt"), "b\r\n"); }},
};

struct EachPath : LinksOut, ::testing::WithParamInterface<LinkCase> {};

// The outside is compared before the row's own check. These are EXPECTs, so a failed comparison
// still lets the check run and both findings are reported.
TEST_P(EachPath, LeavesWhatALinkLeadsToAsItWas) {
    const LinkCase& c = GetParam();
    SCOPED_TRACE(c.name);
    c.run(*this);
    EXPECT_EQ(snapshot(outside), outside_before);
    EXPECT_EQ(slurp(outside_file), "outside file\r\n");
    if (c.check) c.check(*this);
}

// Names each test after its `id`, so a failing row can be picked out with a filter instead of by
// its position in the table.
INSTANTIATE_TEST_SUITE_P(DeletePaths, EachPath, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
} // namespace datasetup_test
