#include "platform/qt/print_job.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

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
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(target.pdf_path);
        printer_->setPageSize(QPageSize(QPageSize::A4));
    } else if (!target.printer.isEmpty() && printers.contains(target.printer)) {
        printer_->setPrinterName(target.printer);
    }
    printer_->setPageOrientation(target.orientation == 2 ? QPageLayout::Landscape
                                                         : QPageLayout::Portrait);
    printer_->setFullPage(false);
}

PrintJob::~PrintJob() {
    if (painter_.isActive()) painter_.end();
}

bool PrintJob::begin(const QString& document_name) {
    if (painter_.isActive()) return false;
    if (to_file_ && printer_->outputFileName().isEmpty()) return false;
    printer_->setDocName(document_name);
    if (!painter_.begin(printer_.get())) return false;
    pages_ = 1;
    return true;
}

bool PrintJob::new_page() {
    if (!painter_.isActive() || !printer_->newPage()) return false;
    ++pages_;
    return true;
}

bool PrintJob::end() {
    if (!painter_.isActive()) return false;
    return painter_.end();
}

QString PrintJob::file() const {
    return to_file_ ? printer_->outputFileName() : QString();
}

double PrintJob::dpi() const {
    return printer_->resolution();
}

QRectF PrintJob::printable_px() const {
    const QRectF r = printer_->pageRect(QPrinter::DevicePixel);
    return QRectF(0, 0, r.width(), r.height());
}

} // namespace qtui
