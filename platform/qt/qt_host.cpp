/*
 * Carries out a program's user-interface requests with Qt: forms become FormWindows, boxes become
 * Qt dialogs, and printed pages go through a PrintJob. windows_ ties a form to its window;
 * show_form and run_modal look it up or build it, while form_going and close_windows take it away.
 * Key presses and focus changes are caught for the whole application and handed to the window that
 * owns the widget. In screenshot mode, picture_instead replaces the wait for an answer in message,
 * input and file boxes. target_ holds the print choice that printer_dialog writes and that
 * printer_page and print_document read.
 */
#include "platform/qt/qt_host.h"

#include "platform/qt/canvas_render.h"
#include "platform/qt/cp1252.h"
#include "platform/qt/dialog_requests.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/ui/file_list.h"
#include "platform/ui/program.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <exception>

namespace qtui {
namespace {

// Faces the windows and reports name that the font mapping provides, whatever is installed.
const char* const kMappedFaces[] = {"Courier New", "MS Sans Serif", "Small Fonts", "Arial"};

} // namespace

// The event filter sits on the application object, so key presses for widgets in any window pass
// through eventFilter before the widget gets them. When focus leaves the application the new
// widget is null, and window_of_widget answers null for that.
QtHost::QtHost() : open_url([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {
    qApp->installEventFilter(this);
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (FormWindow* w = window_of_widget(now)) w->widget_focused(now);
    });
}

// The filter goes first, so no key reaches a half-destroyed host. The override cursor belongs to
// the application and would outlive the host, so a busy one is taken back here. The windows hold a
// reference to this host and must go while its members still exist.
QtHost::~QtHost() {
    qApp->removeEventFilter(this);
    if (busy_cursor_) QApplication::restoreOverrideCursor();
    close_windows();
}

void QtHost::set_install_dir(const std::string& folder) {
    install_ = std::make_unique<platform::fs::Installation>(platform::fs::Path(folder));
}

void QtHost::adopt(ui::Program& program) {
    program_ = &program;
    for (ui::Form* f : program.forms()) window(*f);
}

// The map holds the only owning pointer to the window. A reference into a std::map stays valid
// when other entries are added, so slot can still be filled after the FormWindow constructor has
// run.
FormWindow& QtHost::window(ui::Form& form) {
    auto& slot = windows_[&form];
    if (!slot) slot = std::make_unique<FormWindow>(form, *this);
    return *slot;
}

void QtHost::close_windows() {
    // With program_ cleared, a hide_form that arrives during the close no longer asks whether the
    // program has finished.
    program_ = nullptr;
    // The windows may still hear of focus changes while they go: they find none.
    auto windows = std::move(windows_);
    // A moved-from map is valid but its content is unspecified; clear() makes sure that it is
    // empty before the windows are destroyed.
    windows_.clear();
    windows.clear();
}

void QtHost::form_going(ui::Form& form) {
    // Taken out of the map first: the window may still hear of focus changes while it goes.
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    std::unique_ptr<FormWindow> window = std::move(it->second);
    // Only the entry goes here; the window itself is destroyed when the local pointer leaves
    // scope, after the map has stopped naming it.
    windows_.erase(it);
}

FormWindow* QtHost::find_window(const ui::Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.get();
}

// Compares the widget's top-level window with the known ones. A widget inside a message box or
// another dialog has that dialog as its top level, so the result is null and eventFilter leaves
// its keys to Qt.
FormWindow* QtHost::window_of_widget(QWidget* widget) const {
    if (!widget) return nullptr;
    QWidget* top = widget->window();
    for (const auto& [f, w] : windows_) {
        if (w.get() == top) return w.get();
    }
    return nullptr;
}

// Prefers the active window, which may itself be a dialog, so that a box opened from a box lies
// over it. Failing that, it takes the first visible form window, in the order of the map's keys,
// and null gives a dialog without a parent.
QWidget* QtHost::active_parent() const {
    QWidget* active = QApplication::activeWindow();
    if (active) return active;
    for (const auto& [f, w] : windows_) {
        if (w->isVisible()) return w.get();
    }
    return nullptr;
}

// The handlers only build the text. The box is shown after they are left, so the exception is
// already released when message_box starts its own event loop.
bool QtHost::guard(const std::function<void()>& action) {
    std::string what;
    try {
        action();
        return true;
    } catch (const std::exception& e) {
        what = "Unexpected error: " + to_cp1252(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        what = "Unexpected error.";
    }
    ui::MessageRequest box;
    box.text = what;
    box.title = app_title();
    box.style = ui::vbOKOnly | ui::vbCritical;
    message_box(box);
    return false;
}

void QtHost::set_screenshot_mode(int modal_ms) {
    // A negative value means that the mode is off, so a negative argument is raised to 0: -5 turns
    // the mode on with no delay.
    screenshot_modal_ms_ = std::max(0, modal_ms);
}

bool QtHost::picture_instead(QWidget& dialog) {
    if (!screenshot_mode()) return false;
    dialog.show();
    // Lets the pending layout and paint events run, so that the grab shows the finished dialog.
    QCoreApplication::processEvents();
    // The number comes from the count before the new picture is added: the first is Box1, the next
    // Box2. Message, input and file boxes and the printed-file notice share this one count.
    dialog_pictures_.push_back(
        {"Box" + std::to_string(dialog_pictures_.size() + 1), dialog.grab().toImage()});
    dialog.hide();
    return true;
}

bool QtHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Qt delivers a key to the focus widget and passes one it ignores up to its parents,
        // the window last: take it once, at the focus widget, or at the window when it has
        // none. A key the focus widget has no use for (F4 in a list) would else act twice.
        if (widget == widget->window()->focusWidget() ||
            (widget->isWindow() && !widget->focusWidget())) {
            if (FormWindow* w = window_of_widget(widget)) {
                auto* key = static_cast<QKeyEvent*>(event);
                // A held Tab key moves the focus only once: its repeats are swallowed here by
                // returning true.
                if (key->isAutoRepeat() && key->key() == Qt::Key_Tab) return true;
                // The window's answer decides whether the key stops here (true) or goes on to the
                // widget (false).
                return w->key_pressed(key, widget);
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// Shows the box with the buttons the style asks for and turns the clicked one back into the answer
// code. In screenshot mode the default answer is returned without waiting.
int QtHost::message_box(const ui::MessageRequest& request) {
    QMessageBox box(active_parent());
    box.setWindowTitle(from_cp1252(request.title));
    box.setText(lines_to_qt(request.text));
    box.setIcon(box_icon(request.style));
    const auto buttons = box_buttons(request.style);
    const int def = ui::message_default_answer(request.style);
    for (const BoxButton& b : buttons) {
        QPushButton* q = box.addButton(b.button);
        if (b.answer == def) box.setDefaultButton(q);
    }
    if (picture_instead(box)) return def;
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // clickedButton() is null when the box was closed without a button being chosen; box_answer
    // then gets NoButton along with the style.
    return box_answer(request.style, clicked ? box.standardButton(clicked) : QMessageBox::NoButton);
}

std::optional<std::string> QtHost::input_box(const std::string& prompt, const std::string& title,
                                             const std::string& default_text) {
    return ask_text(prompt, title, default_text, false);
}

std::optional<std::string> QtHost::masked_input_box(const std::string& prompt,
                                                    const std::string& title,
                                                    const std::string& default_text) {
    return ask_text(prompt, title, default_text, true);
}

// Shared by the plain and the masked input box. Cancelling gives nullopt, while accepting an empty
// field gives an empty string, so callers can tell the two apart.
std::optional<std::string> QtHost::ask_text(const std::string& prompt, const std::string& title,
                                            const std::string& default_text, bool masked) {
    QInputDialog dialog(active_parent());
    dialog.setWindowTitle(from_cp1252(title));
    dialog.setLabelText(lines_to_qt(prompt));
    if (masked) dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setTextValue(from_cp1252(default_text));
    if (picture_instead(dialog)) return default_text;
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return to_cp1252(dialog.textValue());
}

std::optional<std::string> QtHost::file_dialog(const ui::FileDialogRequest& request) {
    const bool save = request.kind == ui::DialogKind::Save;
    QFileDialog dialog(active_parent(), from_cp1252(request.title));
    // Qt's own dialog is a real widget tree, which grab() in picture_instead can draw; a native
    // one is not painted by Qt.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    constexpr int kOverwritePrompt = 2;
    // Tests a single bit, so other flags do not matter: 6 & 2 is 2 and Qt asks before overwriting,
    // 4 & 2 is 0 and the question is switched off.
    if (save && !(request.flags & kOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = name_filters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // The request counts filters from 1 and the list from 0. With three filters, 0 becomes 1
        // and picks the first, and 5 becomes 3 and picks the last. std::clamp needs its upper
        // bound to be at least 1, which the check for an empty list ensures.
        const int index = std::clamp(request.filter_index, 1, static_cast<int>(filters.size()));
        dialog.selectNameFilter(filters[index - 1]);
    }
    if (!request.init_dir.empty())
        dialog.setDirectory(QString::fromStdString(ui::resolve_path(request.init_dir)));
    if (!request.file_name.empty()) {
        const QString name = QString::fromStdString(ui::resolve_path(request.file_name));
        dialog.selectFile(name);
    }
    if (!request.default_ext.empty()) dialog.setDefaultSuffix(from_cp1252(request.default_ext));
    // A pictured dialog gives the same result as a cancelled one, so the caller opens or saves
    // nothing.
    if (picture_instead(dialog)) return std::nullopt;
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return platform::fs::suite_name(dialog.selectedFiles().front().toStdString());
}

// The request is both input and output: it sets the font the dialog starts with and is written
// only after OK, so cancelling leaves it as it was.
bool QtHost::font_dialog(ui::FontDialogRequest& request) {
    const ui::Font& f = request.font;
    const QFont initial = make_font({f.name, f.size, f.bold, f.italic, f.underline, false});
    bool ok = false;
    const QFont chosen =
        QFontDialog::getFont(&ok, initial, active_parent(), from_cp1252(request.title));
    if (!ok) return false;
    // Choosing the face a named face is shown in keeps the name the suite knows it by.
    if (chosen.family() != initial.family() || f.name.empty())
        request.font.name = to_cp1252(chosen.family());
    request.font.size = chosen.pointSizeF();
    request.font.bold = chosen.bold();
    request.font.italic = chosen.italic();
    request.font.underline = chosen.underline();
    return true;
}

// Sets up a QPrinter from target_ and the request, lets the user change it, then writes the
// outcome to both. The request tells the caller about copies and orientation, while target_ keeps
// the printer, file and orientation for later print jobs. Cancelling changes neither.
bool QtHost::printer_dialog(ui::PrinterDialogRequest& request) {
    QPrinter printer(QPrinter::HighResolution);
    if (!target_.printer.isEmpty()) printer.setPrinterName(target_.printer);
    if (target_.to_pdf && !target_.pdf_path.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(target_.pdf_path);
    }
    // At least one copy is asked for, so a request with 0 copies starts at 1.
    printer.setCopyCount(std::max(1, request.copies));
    printer.setPageOrientation(request.orientation == ui::OrientLandscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    QPrintDialog dialog(&printer, active_parent());
    if (!request.title.empty()) dialog.setWindowTitle(from_cp1252(request.title));
    if (dialog.exec() != QDialog::Accepted) return false;
    target_.printer = printer.printerName();
    target_.to_pdf = printer.outputFormat() == QPrinter::PdfFormat;
    // The path is emptied when a real printer was chosen, so an old file name does not carry over
    // to a later print.
    target_.pdf_path = target_.to_pdf ? printer.outputFileName() : QString();
    request.copies = printer.copyCount();
    request.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                              ? ui::OrientLandscape
                              : ui::OrientPortrait;
    target_.orientation = request.orientation;
    return true;
}

// A web address in the key wins over the help file. Otherwise the file is looked up, and nothing
// is opened when no file is named or the file does not exist.
void QtHost::help(const ui::HelpRequest& request) {
    const QString key = from_cp1252(request.key);
    if (key.startsWith(QStringLiteral("http://")) || key.startsWith(QStringLiteral("https://"))) {
        open_url(QUrl(key));
        return;
    }
    if (request.help_file.empty()) return;
    QString path = QString::fromStdString(ui::resolve_path(request.help_file));
    // A path that is still relative after resolve_path is looked up under the installation folder,
    // starting again from the name in the request.
    if (install_ && QFileInfo(path).isRelative())
        path = QString::fromStdString(install_->resolve(request.help_file).string());
    if (QFileInfo::exists(path)) open_url(QUrl::fromLocalFile(path));
}

void QtHost::window_hiding(const ui::Form& form, FormWindow& window) {
    if (!screenshot_mode() || !window.isVisible()) return;
    // Removing the earlier picture keeps one for each form name and moves it to the end: after A,
    // B and A again have hidden, the list is B, A.
    std::erase_if(hidden_pictures_, [&](const Picture& p) { return p.name == form.Name(); });
    hidden_pictures_.push_back({form.Name(), window.screenshot()});
}

void QtHost::show_form(ui::Form& form) {
    if (ended()) return;
    window(form).show_window(false);
}

void QtHost::hide_form(ui::Form& form) {
    if (FormWindow* w = find_window(form)) w->hide_window();
    // program_ is null before adopt and after close_windows, and then hiding a form does not stop
    // the application.
    if (program_ && program_->finished()) QApplication::exit(0);
}

// Shows the form and blocks the caller in a nested event loop until the window ends it. The loop
// lives on this stack frame, so the window's pointer to it must be cleared before returning.
void QtHost::run_modal(ui::Form& form) {
    if (ended() || !form.Visible()) return;
    FormWindow& w = window(form);
    QEventLoop loop;
    w.set_modal_loop(&loop);
    w.show_window(true);
    // Nobody answers a modal window in screenshot mode: the program ends after a while.
    if (screenshot_mode())
        QTimer::singleShot(screenshot_modal_ms_, &loop, [this] { end_program(); });
    // Asked again after showing, because events may have hidden or unloaded the form or ended the
    // program meanwhile; the loop would then wait for an end that has already come.
    if (form.Visible() && form.Loaded() && !ended()) loop.exec();
    w.set_modal_loop(nullptr);
    w.setWindowModality(Qt::NonModal);
}

bool QtHost::start_program(const std::string& path, int window_style) {
    // Both minimized styles map to Minimized and every other value to Normal; the focus part of
    // the style is not passed on.
    const auto style =
        (window_style == ui::vbMinimizedFocus || window_style == ui::vbMinimizedNoFocus)
            ? platform::process::Window::Minimized
            : platform::process::Window::Normal;
    if (install_) return platform::process::start_program(launcher_, *install_, path, style);
    // With no installation folder set, the current folder takes its place.
    const platform::fs::Installation here(platform::fs::Path(ui::resolve_path(".")));
    return platform::process::start_program(launcher_, here, path, style);
}

// Uses the same launcher_ and the same choice of folder as start_program, so a given path is
// looked up alike in both.
bool QtHost::program_running(const std::string& path) {
    if (install_) return platform::process::program_running(launcher_, *install_, path);
    const platform::fs::Installation here(platform::fs::Path(ui::resolve_path(".")));
    return platform::process::program_running(launcher_, here, path);
}

// Tells every window to end its modal state, then asks Qt to leave the event loop.
// QApplication::exit returns to its caller, so code after this call still runs.
void QtHost::end_program() {
    ui::Host::end_program();
    for (auto& [f, w] : windows_) w->end_modal();
    QApplication::exit(0);
}

std::vector<std::string> QtHost::printer_fonts() {
    std::vector<std::string> out;
    for (const char* face : kMappedFaces) out.emplace_back(face);
    for (const QString& family : QFontDatabase::families()) out.push_back(to_cp1252(family));
    return out;
}

std::vector<ui::FontFace> QtHost::font_faces() {
    std::vector<ui::FontFace> out;
    for (const QString& family : QFontDatabase::families()) {
        // Outline faces stand where the system marks TrueType.
        out.push_back(ui::FontFace{to_cp1252(family), is_fixed_pitch(family),
                                   QFontDatabase::isSmoothlyScalable(family)});
    }
    return out;
}

ui::PageSetup QtHost::printer_page() {
    PrintJob job(target_);
    ui::PageSetup page;
    // 600 dpi stands in when the job reports no resolution. At 600 dpi a pixel is 1440 / 600 = 2.4
    // twips, so a printable width of 4800 pixels gives 11520 twips.
    const double dpi = job.dpi() > 0 ? job.dpi() : 600;
    const QRectF r = job.printable_px();
    page.twips_per_pixel = 1440.0 / dpi;
    page.width_twips = static_cast<int>(r.width() * page.twips_per_pixel);
    page.height_twips = static_cast<int>(r.height() * page.twips_per_pixel);
    page.orientation = target_.orientation;
    return page;
}

QString QtHost::pdf_folder() const {
    if (!pdf_folder_.isEmpty()) return pdf_folder_;
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::tempPath();
    return docs;
}

// Makes a file name from the document name: "Plan 3/4" becomes Plan_3_4.pdf, and a blank name
// becomes print.pdf. The folder is created first if needed.
QString QtHost::next_pdf_path(const std::string& name) const {
    QString base = from_cp1252(name).trimmed();
    for (QChar& c : base) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_')) c = '_';
    }
    if (base.isEmpty()) base = QStringLiteral("print");
    const QDir dir(pdf_folder());
    platform::fs::Place::of_path(platform::fs::Path(dir.absolutePath().toStdString()))
        .make_folder();
    // A name taken by a link, even one that leads nowhere, is taken.
    const auto taken = [](const QString& p) {
        return QFileInfo::exists(p) || QFileInfo(p).isSymLink();
    };
    QString path = dir.filePath(base + QStringLiteral(".pdf"));
    // Numbering starts at 2: with Plan.pdf taken, Plan-2.pdf is tried, then Plan-3.pdf. The base
    // holds no percent sign by now, so the second arg() cannot mistake part of it for a
    // placeholder.
    for (int n = 2; taken(path); ++n)
        path = dir.filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(n));
    return path;
}

bool QtHost::print_document(const std::string& name, const std::vector<ui::Canvas>& pages) {
    // Works on a copy, so that a generated file name is not kept in target_ and the next document
    // gets a name of its own.
    PrintTarget target = target_;
    if (target.pdf_path.isEmpty()) target.pdf_path = next_pdf_path(name);
    PrintJob job(target);
    // Cleared before the job begins, so a failed print does not leave the name of an earlier file
    // behind.
    last_pdf_.clear();
    if (!job.begin(from_cp1252(name))) return false;
    // Device pixels per twip, the inverse of the scale in printer_page: 600 dpi gives about 0.417,
    // so 1440 twips span 600 pixels.
    const double k = job.dpi() / 1440.0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second canvas on.
        if (i > 0 && !job.new_page()) {
            job.end();
            return false;
        }
        render_canvas(job.painter(), pages[i], Placement{0, 0, k}, false);
    }
    const bool ok = job.end();
    if (ok && job.to_file()) {
        last_pdf_ = job.file();
        qInfo("printed to %s", qPrintable(last_pdf_));
        tell_printed_file(last_pdf_);
    }
    return ok;
}

void QtHost::tell_printed_file(const QString& path) {
    QWidget* parent = active_parent();
    if (!parent) return; // no window to tell it in (a print without a program)
    // Made on the heap because the box stays open after this method returns. WA_DeleteOnClose
    // frees it when the user closes it; in screenshot mode it is deleted by hand.
    auto* box = new QMessageBox(QMessageBox::Information, from_cp1252(app_title()),
                                QStringLiteral("Printed to the PDF file\n%1").arg(path),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("PrintedFile"));
    if (picture_instead(*box)) {
        delete box;
        return;
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void QtHost::do_events() {
    // Handles waiting events for at most about 50 ms and returns sooner when none are left, so a
    // steady stream of events cannot hold up the calling code.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void QtHost::mouse_pointer(int pointer) {
    ui::Host::mouse_pointer(pointer);
    const bool busy = pointer == ui::vbHourglass || pointer == ui::vbArrowHourglass;
    // Qt keeps override cursors on a stack, so one is pushed only on the change to busy and popped
    // only on the change back. Repeated calls with a busy pointer therefore need just one restore.
    if (busy && !busy_cursor_) {
        QApplication::setOverrideCursor(pointer == ui::vbHourglass ? Qt::WaitCursor
                                                                   : Qt::BusyCursor);
    } else if (!busy && busy_cursor_) {
        QApplication::restoreOverrideCursor();
    }
    busy_cursor_ = busy;
}

int QtHost::screen_width() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no screen attached, a width of 1024 pixels is assumed, and screen_height assumes 768.
    return (s ? s->geometry().width() : 1024) * ui::twips_per_pixel;
}

int QtHost::screen_height() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return (s ? s->geometry().height() : 768) * ui::twips_per_pixel;
}

} // namespace qtui
