/*
 * Takes a print job through its order of calls: begin, painting with new_page between pages, then
 * end. The PDF it leaves is counted to confirm the pages, and the failing paths are checked by
 * their return values alone.
 */
#include "platform/qt/page_output.h"
#include "platform/qt/print_job.h"

#include "test_app.h"

#include <gtest/gtest.h>

namespace {

QString path_in(const std::filesystem::path& dir, const char* name) {
    return QString::fromStdString((dir / name).string());
}

TEST(PrintJob, TwoPageJobToPdfHasTwoPages) {
    qtui_test::app();
    const auto dir = qtui_test::out_dir("print_job");
    qtui::PrintJob job({QString(), path_in(dir, "two.pdf"), true});
    ASSERT_TRUE(job.to_file());
    ASSERT_TRUE(job.begin(QStringLiteral("TWO PAGES")));
    EXPECT_GT(job.dpi(), 96.0);
    EXPECT_GT(job.printable_px().width(), 0.0);
    job.painter().drawText(QPointF(100, 100), QStringLiteral("PAGE 1"));
    // begin has already opened the first page, so one new_page makes two pages.
    ASSERT_TRUE(job.new_page());
    job.painter().drawText(QPointF(100, 100), QStringLiteral("PAGE 2"));
    ASSERT_TRUE(job.end());
    EXPECT_EQ(job.pages(), 2);
    EXPECT_EQ(job.file(), path_in(dir, "two.pdf"));
    EXPECT_EQ(qtui::count_pdf_pages(job.file()), 2);
}

TEST(PrintJob, NoPrinterInstalledFallsBackToTheFile) {
    qtui_test::app();
    // With a printer installed the job need not turn to the file, so the outcome would depend on
    // the machine.
    if (!qtui::installed_printers().isEmpty()) GTEST_SKIP() << "a printer is installed here";
    const auto dir = qtui_test::out_dir("print_fallback");
    qtui::PrintJob job({QString(), path_in(dir, "fallback.pdf"), false});
    EXPECT_TRUE(job.to_file());
    ASSERT_TRUE(job.begin(QStringLiteral("ONE PAGE")));
    ASSERT_TRUE(job.end());
    EXPECT_EQ(qtui::count_pdf_pages(path_in(dir, "fallback.pdf")), 1);
}

TEST(PrintJob, FailsCleanlyWithoutAFileOrWhenNeverBegun) {
    qtui_test::app();
    qtui::PrintJob nowhere({QString(), QString(), true});
    EXPECT_FALSE(nowhere.begin(QStringLiteral("X")));
    // After a failed begin, the later calls must report failure too.
    EXPECT_FALSE(nowhere.new_page());
    EXPECT_FALSE(nowhere.end());
    qtui::PrintJob unwritable({QString(), QStringLiteral("/nonexistent/dir/x.pdf"), true});
    EXPECT_FALSE(unwritable.begin(QStringLiteral("X")));
}

} // namespace
