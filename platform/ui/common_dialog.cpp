/*
 * Each Show method builds a request from the control's state, hands it to the host and copies the
 * answer back only if the user accepted. Without a host, that is before the control is attached to
 * a form, they return false and change nothing.
 */
#include "platform/ui/common_dialog.h"

#include "platform/ui/host.h"

namespace ui {

bool CommonDialog::show_file(bool save) {
    Host* h = host();
    if (!h) return false;
    FileDialogRequest request;
    request.kind = save ? DialogKind::Save : DialogKind::Open;
    request.title = s_.title;
    request.init_dir = s_.init_dir;
    request.filter = s_.filter;
    request.file_name = s_.file_name;
    request.default_ext = s_.default_ext;
    request.filter_index = s_.filter_index;
    request.flags = s_.flags;
    std::optional<std::string> chosen = h->file_dialog(request);
    if (!chosen) return false;
    s_.file_name = *chosen;
    // Cuts after the last separator of either kind: "C:\a\b.txt" gives "b.txt". A name without one
    // is its own title.
    const std::size_t cut = s_.file_name.find_last_of("\\/");
    s_.file_title = cut == std::string::npos ? s_.file_name : s_.file_name.substr(cut + 1);
    return true;
}

bool CommonDialog::ShowOpen() {
    return show_file(false);
}

bool CommonDialog::ShowSave() {
    return show_file(true);
}

bool CommonDialog::ShowFont() {
    Host* h = host();
    if (!h) return false;
    FontDialogRequest request{s_.title, s_.font, s_.flags};
    // The host writes the choice into request, so the state stays untouched on cancel.
    if (!h->font_dialog(request)) return false;
    s_.font = request.font;
    return true;
}

bool CommonDialog::ShowPrinter() {
    Host* h = host();
    if (!h) return false;
    PrinterDialogRequest request{s_.title, s_.copies, s_.flags};
    if (!h->printer_dialog(request)) return false;
    s_.copies = request.copies;
    return true;
}

bool CommonDialog::ShowHelp() {
    Host* h = host();
    if (!h) return false;
    h->help(HelpRequest{s_.help_file, s_.help_key, s_.help_command});
    return true;
}

} // namespace ui
