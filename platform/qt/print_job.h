// A print job on the system printer, or on a PDF file when no printer is installed (or when the
// job is told to print to a file). Pages are painted in device pixels; the job tells the
// resolution so that callers can scale twips. A PDF is painted into memory and written as one
// whole file through the door when the job ends (see page_output.h).
#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <memory>

class QBuffer;
class QPdfWriter;
class QPrinter;

namespace qtui {

struct PrintTarget {
    QString printer;  // a printer name; empty for the default printer
    QString pdf_path; // the file written when no printer is installed, or when to_pdf is set
    bool to_pdf = false;
    int orientation = 1; // 1 portrait, 2 landscape (ui::PageOrientation)
};

// Printers the system offers; empty when none is installed.
QStringList installed_printers();
QString default_printer();

class PrintJob {
public:
    explicit PrintJob(const PrintTarget& target);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    // Starts the first page; false when the printer or the file cannot be opened.
    bool begin(const QString& document_name);
    QPainter& painter() { return painter_; }
    bool new_page();
    // Ends the document; false when it was never begun, the device failed or the file could not
    // be written.
    bool end();

    bool to_file() const { return to_file_; }
    QString file() const;
    int pages() const { return pages_; }
    double dpi() const;
    // The printable area in device pixels, origin at its top-left corner.
    QRectF printable_px() const;

private:
    std::unique_ptr<QPrinter> printer_; // the printer; for a file, its page layout only
    std::unique_ptr<QBuffer> buffer_;   // the PDF while it is painted
    std::unique_ptr<QPdfWriter> pdf_;
    QString file_;
    QPainter painter_;
    bool to_file_ = false;
    int pages_ = 0;
};

} // namespace qtui
