// Printing to a file writes nothing through a link: a print to a PDF file (the printer set-up's
// file or the next free name in the print folder) and a picture saved as PNG, with a link to an
// outside file in the file's place or a folder link out of the installation at each folder on
// the way. Outside, every file stays as it was and none is added.
#include "platform/qt/page_output.h"
#include "platform/qt/qt_host.h"

#include "test_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "platform/fs/paths.h"
#include "platform/ui/canvas.h"

namespace {

namespace fs = std::filesystem;

void put(const fs::path& p, const std::string& data) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << data;
}

std::map<std::string, std::string> files_under(const fs::path& root) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && !e.is_symlink()) {
            std::ifstream in(e.path(), std::ios::binary);
            out[fs::relative(e.path(), root).string()] =
                std::string(std::istreambuf_iterator<char>(in), {});
        }
    return out;
}

// A folder of the installation moved outside and linked in its place.
void link_folder_out(const fs::path& in, const fs::path& out, const std::string& rel) {
    fs::rename(in / rel, out / fs::path(rel).filename());
    fs::create_directory_symlink(out / fs::path(rel).filename(), in / rel);
}

struct Trap {
    const char* id;
    std::function<void(const fs::path& in, const fs::path& out)> plant;
};

const Trap kTraps[] = {
    {"FileLink",
     [](const fs::path& in, const fs::path& out) {
         fs::create_symlink(out / "old.pdf", in / "PRINTS" / "DAY" / "MAP.pdf");
     }},
    {"DanglingFileLink",
     [](const fs::path& in, const fs::path& out) {
         fs::create_symlink(out / "new.pdf", in / "PRINTS" / "DAY" / "MAP.pdf");
     }},
    {"FolderLinkFirst",
     [](const fs::path& in, const fs::path& out) { link_folder_out(in, out, "PRINTS"); }},
    {"FolderLinkSecond",
     [](const fs::path& in, const fs::path& out) { link_folder_out(in, out, "PRINTS/DAY"); }},
};

class PrintLinks : public ::testing::TestWithParam<Trap> {
protected:
    void SetUp() override {
        qtui_test::app();
        dir_ = qtui_test::out_dir("print_links");
        put(in() / "PRINTS" / "DAY" / "NOTE.TXT", "inside\r\n");
        put(out() / "old.pdf", "outside\r\n");
        GetParam().plant(in(), out());
        before_ = files_under(out());
    }
    fs::path in() const { return dir_ / "install"; }
    fs::path out() const { return dir_ / "outside"; }
    QString target() const {
        return QString::fromStdString((in() / "PRINTS" / "DAY" / "MAP.pdf").string());
    }
    void ExpectOutsideUnchanged() const {
        EXPECT_EQ(files_under(out()), before_) << "written through a link";
    }
    fs::path dir_;
    std::map<std::string, std::string> before_;
};

ui::Canvas one_page(qtui::QtHost& host) {
    const ui::PageSetup setup = host.printer_page();
    ui::Canvas page(setup.width_twips, setup.height_twips, setup.twips_per_pixel);
    page.Print("PAGE 1");
    return page;
}

TEST_P(PrintLinks, APrintToTheChosenFileIsNotWrittenThroughALink) {
    const platform::fs::Installation inst(in());
    qtui::QtHost host;
    host.set_print_target({QString(), target(), true});
    host.print_document("MAP", {one_page(host)});
    ExpectOutsideUnchanged();
}

TEST_P(PrintLinks, APrintToTheNextFreeNameIsNotWrittenThroughALink) {
    const platform::fs::Installation inst(in());
    qtui::QtHost host;
    host.set_pdf_folder(QString::fromStdString((in() / "PRINTS" / "DAY").string()));
    host.set_print_target({QString(), QString(), true});
    host.print_document("MAP", {one_page(host)});
    ExpectOutsideUnchanged();
}

TEST_P(PrintLinks, APictureIsNotSavedThroughALink) {
    const platform::fs::Installation inst(in());
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    qtui::save_png(image, target());
    ExpectOutsideUnchanged();
}

INSTANTIATE_TEST_SUITE_P(PrintToFile, PrintLinks, ::testing::ValuesIn(kTraps),
                         [](const ::testing::TestParamInfo<Trap>& info) {
                             return std::string(info.param.id);
                         });

// With no link on the way the same prints are written, and a name a link holds, even one that
// leads nowhere, is not taken for the next free name.
TEST(PrintLinksPlain, PrintsAreWrittenAndALinkedNameIsPassedOver) {
    qtui_test::app();
    const fs::path dir = qtui_test::out_dir("print_links_plain");
    const platform::fs::Installation inst(dir / "install");
    fs::create_directories(dir / "install" / "PRINTS");
    fs::create_symlink(dir / "nowhere.pdf", dir / "install" / "PRINTS" / "MAP.pdf");
    qtui::QtHost host;
    host.set_pdf_folder(QString::fromStdString((dir / "install" / "PRINTS").string()));
    host.set_print_target({QString(), QString(), true});
    ASSERT_TRUE(host.print_document("MAP", {one_page(host)}));
    EXPECT_EQ(fs::path(host.last_pdf().toStdString()).filename(), "MAP-2.pdf");
    EXPECT_EQ(qtui::count_pdf_pages(host.last_pdf()), 1);
    EXPECT_FALSE(fs::exists(dir / "nowhere.pdf"));

    const QString chosen = QString::fromStdString((dir / "install" / "CHOSEN.pdf").string());
    host.set_print_target({QString(), chosen, true});
    ASSERT_TRUE(host.print_document("MAP", {one_page(host), one_page(host)}));
    EXPECT_EQ(qtui::count_pdf_pages(chosen), 2);
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QString png = QString::fromStdString((dir / "install" / "MAP.png").string());
    ASSERT_TRUE(qtui::save_png(image, png));
    EXPECT_EQ(QImage(png).size(), QSize(20, 10));
}

} // namespace
