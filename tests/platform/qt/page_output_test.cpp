/*
 * Paints through callbacks into an image and into PDF files, then reads the saved files back to
 * check them. The callback also receives a record of the page, so the tests check its size, index
 * and orientation from inside the painting call as well as from the finished file. Files go to a
 * folder emptied for each test.
 */
#include "platform/qt/page_output.h"

#include "test_app.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(PageOutput, PaintedImageIsSavedAsPngOfItsSize) {
    qtui_test::app();
    const auto dir = qtui_test::out_dir("png");
    const QImage blank = qtui::paint_image(120, 80, [](QPainter&, const qtui::PageInfo&) {});
    EXPECT_EQ(qtui_test::pixels_unlike_corner(blank), 0);
    const QImage image = qtui::paint_image(120, 80, [](QPainter& p, const qtui::PageInfo& info) {
        EXPECT_EQ(info.size_px, QSizeF(120, 80));
        p.setPen(Qt::red);
        p.drawLine(0, 0, 119, 79);
    });
    const QString path = QString::fromStdString((dir / "line.png").string());
    ASSERT_TRUE(qtui::save_png(image, path));
    QImage back(path);
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.size(), QSize(120, 80));
    // The line begins in the corner pixel that the count compares against. If that pixel turned
    // red, the count is the background, about 9,480 of 9,600 pixels; if not, it is the line, about
    // 120. Either way it passes 100.
    EXPECT_GT(qtui_test::pixels_unlike_corner(back), 100);
}

TEST(PageOutput, PdfHoldsThePagesPainted) {
    qtui_test::app();
    const auto dir = qtui_test::out_dir("pdf");
    for (int pages : {1, 2, 5}) {
        const QString path =
            QString::fromStdString((dir / ("p" + std::to_string(pages) + ".pdf")).string());
        int calls = 0;
        ASSERT_TRUE(qtui::write_pdf(path, pages, [&](QPainter& p, const qtui::PageInfo& info) {
            // Pages are painted in order with the index counting from 0, so five pages give 0 to
            // 4.
            EXPECT_EQ(info.index, calls);
            ++calls;
            p.drawText(QPointF(info.dpi, info.dpi), QStringLiteral("PAGE %1").arg(info.index));
        }));
        EXPECT_EQ(calls, pages);
        EXPECT_EQ(qtui::count_pdf_pages(path), pages);
    }
}

TEST(PageOutput, PdfPagesTurnForLandscape) {
    qtui_test::app();
    const auto dir = qtui_test::out_dir("pdf_orientation");
    for (bool landscape : {false, true}) {
        const QString path =
            QString::fromStdString((dir / (landscape ? "landscape.pdf" : "portrait.pdf")).string());
        QSizeF size;
        ASSERT_TRUE(qtui::write_pdf(
            path, 1, [&](QPainter&, const qtui::PageInfo& info) { size = info.size_px; }, 600, {},
            landscape));
        // A4 at 600 dpi: about 4,961 by 7,016 pixels, turned in landscape.
        EXPECT_EQ(size.width() > size.height(), landscape);
        // The longer side of A4 is 297 mm: 297 / 25.4 * 600 = 7015.7, and the margin of 2 leaves
        // room for rounding.
        EXPECT_NEAR(std::max(size.width(), size.height()), 7016, 2);
        EXPECT_EQ(qtui::count_pdf_pages(path), 1);
    }
}

TEST(PageOutput, UnreadablePdfCountsAsNoFile) {
    EXPECT_EQ(qtui::count_pdf_pages(QStringLiteral("/nonexistent/x.pdf")), -1);
}

} // namespace
