// The common dialog control (open, save, font, printer, help), set up anew by each command:
// title, initial folder, "description|pattern" filter, file name, filter index, flags. Each
// Show* asks the host and returns false when the user cancelled; that false stands for the
// cancel error, and the caller ends its command with nothing changed. After an open or save
// FileName holds the chosen full path and FileTitle the name without folder.
#pragma once

#include <string>

#include "platform/ui/control.h"

namespace ui {

struct CommonDialogState {
    bool cancel_error = false;
    std::string title, init_dir, filter, file_name, file_title, default_ext;
    int filter_index = 0, flags = 0;
    ui::Font font{};
    int copies = 1;
    std::string help_file, help_key;
    int help_command = 0;
};

class CommonDialog : public StatefulControl<CommonDialogState> {
public:
    CommonDialog() : StatefulControl(ControlKind::CommonDialog) {}
    bool CancelError() const { return s_.cancel_error; }
    void CancelError(bool on) { s_.cancel_error = on; }
    const std::string& DialogTitle() const { return s_.title; }
    void DialogTitle(std::string t) { s_.title = std::move(t); }
    const std::string& InitDir() const { return s_.init_dir; }
    void InitDir(std::string d) { s_.init_dir = std::move(d); }
    const std::string& Filter() const { return s_.filter; }
    void Filter(std::string f) { s_.filter = std::move(f); }
    int FilterIndex() const { return s_.filter_index; }
    void FilterIndex(int i) { s_.filter_index = i; }
    const std::string& FileName() const { return s_.file_name; }
    void FileName(std::string f) { s_.file_name = std::move(f); }
    const std::string& FileTitle() const { return s_.file_title; }
    const std::string& DefaultExt() const { return s_.default_ext; }
    void DefaultExt(std::string e) { s_.default_ext = std::move(e); }
    int Flags() const { return s_.flags; }
    void Flags(int f) { s_.flags = f; }
    const ui::Font& DialogFont() const { return s_.font; }
    void DialogFont(const ui::Font& f) { s_.font = f; }
    int Copies() const { return s_.copies; }
    void Copies(int n) { s_.copies = n; }
    const std::string& HelpFile() const { return s_.help_file; }
    void HelpFile(std::string f) { s_.help_file = std::move(f); }
    int HelpCommand() const { return s_.help_command; }
    void HelpCommand(int c) { s_.help_command = c; }
    const std::string& HelpKey() const { return s_.help_key; }
    void HelpKey(std::string k) { s_.help_key = std::move(k); }

    bool ShowOpen();
    bool ShowSave();
    bool ShowFont();
    bool ShowPrinter();
    bool ShowHelp();

private:
    bool show_file(bool save);
};

} // namespace ui
