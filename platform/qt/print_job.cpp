/*
 * Settles in the constructor whether a job goes to a printer or to a PDF, then paints either
 * through the same QPainter. Callers run begin, paint with new_page between pages, and finish with
 * end. For a file, begin creates pdf_ over buffer_, and from then on a set pdf_ is what steers
 * new_page and end to the PDF side.
 */
#include "platform/qt/print_job.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <string>
#include <unistd.h>

#include "platform/fs/door.h"
#include "platform/qt/page_output.h"

namespace qtui {

QStringList installed_printers() {
    return QPrinterInfo::availablePrinterNames();
}

QString default_printer() {
    return QPrinterInfo::defaultPrinterName();
}

PrintJob::PrintJob(const PrintTarget& target)
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    const QStringList printers = installed_printers();
    to_file_ = target.to_pdf || printers.isEmpty();
    if (to_file_) {
        // The printer is never opened: it gives the pages' layout and resolution.
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setPageSize(QPageSize(QPageSize::A4));
        file_ = target.pdf_path;
    } else if (!target.printer.isEmpty() && printers.contains(target.printer)) {
        // A name that is not among the installed printers is passed over, and the printer stays
        // the one QPrinter chose itself.
        printer_->setPrinterName(target.printer);
    }
    // Values other than 2 give portrait.
    printer_->setPageOrientation(target.orientation == 2 ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
    printer_->setFullPage(false);
}

PrintJob::~PrintJob() {
    // A job dropped without end() stops painting here; its PDF is discarded with the buffer.
    if (painter_.isActive()) painter_.end();
}

namespace {

// Whether the folder of the PDF file can be opened: a job that could never be written is
// refused before the first page is painted (the write itself is judged when the job ends).
bool folder_opens(const QString& file) {
    const platform::fs::Place at =
        platform::fs::Place::of_path(platform::fs::Path(file.toStdString()));
    // Opened only to learn whether it can be; nothing is read from the folder.
    const int fd = at.parent().open_folder();
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

} // namespace

bool PrintJob::begin(const QString& document_name) {
    if (painter_.isActive()) return false;
    printer_->setDocName(document_name);
    if (to_file_) {
        if (file_.isEmpty() || !folder_opens(file_)) return false;
        buffer_ = std::make_unique<QBuffer>();
        if (!buffer_->open(QIODevice::WriteOnly)) return false;
        pdf_ = std::make_unique<QPdfWriter>(buffer_.get());
        // Resolution and layout are copied from printer_ because dpi() and printable_px() ask
        // printer_ for a file too; callers' measures would otherwise not fit the PDF's pages.
        pdf_->setResolution(printer_->resolution());
        pdf_->setPageLayout(printer_->pageLayout());
        pdf_->setTitle(document_name);
        if (!painter_.begin(pdf_.get())) return false;
    } else if (!painter_.begin(printer_.get())) {
        return false;
    }
    pages_ = 1;
    return true;
}

bool PrintJob::new_page() {
    if (!painter_.isActive()) return false;
    if (!(pdf_ ? pdf_->newPage() : printer_->newPage())) return false;
    ++pages_;
    return true;
}

bool PrintJob::end() {
    if (!painter_.isActive()) return false;
    // The painter ends first, since that completes the PDF in the buffer. A second end() finds it
    // inactive and returns false without writing again.
    if (!painter_.end()) return false;
    if (!pdf_) return true;
    buffer_->close();
    return write_whole_file(file_, buffer_->data());
}

QString PrintJob::file() const {
    return to_file_ ? file_ : QString();
}

double PrintJob::dpi() const {
    return printer_->resolution();
}

QRectF PrintJob::printable_px() const {
    const QRectF r = printer_->pageRect(QPrinter::DevicePixel);
    // With full page off, painting starts at the printable corner, so the margin offset is
    // dropped: a rectangle at (100, 100) sized 4000 by 6000 becomes (0, 0) with the same size.
    return QRectF(0, 0, r.width(), r.height());
}

} // namespace qtui
