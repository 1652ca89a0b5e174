/*
 * Builds the about box and starts the system's information tool from it. The constructor lays out
 * the controls with stand-by captions and ties the buttons to their handlers; Form_Load then fills
 * in the title, version and year from the identity and the year function. The registry is reached
 * through the reader function passed in, with GetKeyValue as the one place that calls it.
 */
#include "shared/windows/frm_about.h"

#include <cstdio>
#include <filesystem>

#include "platform/process/launcher.h"
#include "platform/ui/host.h"
#include "shared/windows/frm_xvkhello.h"

namespace shared {

std::string Version_Label(int major, int minor, int revision) {
    char rev[32];
    // The revision is split by its thousands: 8000 becomes "8.000" and 8015 becomes "8.015", so
    // the version reads as four groups, 1.2.8.015.
    std::snprintf(rev, sizeof rev, "%.3f", revision / 1000.0);
    return "Version " + std::to_string(major) + "." + std::to_string(minor) + "." + rev;
}

frmAbout::frmAbout(ui::Host& host, AboutIdentity identity, ValueReader read_value,
                   std::function<int()> year)
    : frmAbout(host, "frmAbout", std::move(identity), std::move(read_value), std::move(year)) {}

frmAbout::frmAbout(ui::Host& host, std::string form_name, AboutIdentity identity,
                   ValueReader read_value, std::function<int()> year)
    : ui::Form(host, std::move(form_name)), id_(std::move(identity)),
      read_value_(std::move(read_value)), year_(std::move(year)) {
    MinButton(false);
    MaxButton(false);
    BorderStyle(3);
    Move(2340, 1935, 6930, 4335);
    add(Image1, "Image1");
    add(lblTitle, "lblTitle");
    add(lblVersion, "lblVersion");
    add(cmdSysInfo, "cmdSysInfo");
    add(cmdOK, "cmdOK");
    add(lblDescription, "lblDescription");
    Image1.Move(120, 120, 3735, 3615);
    lblTitle.Caption("Title");
    lblTitle.Alignment(2);
    lblTitle.FontBold(true);
    lblTitle.FontSize(13.5);
    lblTitle.Move(3960, 240, 2760, 480);
    lblVersion.Caption("Version");
    lblVersion.Alignment(2);
    lblVersion.FontBold(true);
    lblVersion.FontItalic(true);
    lblVersion.FontSize(9.75);
    lblVersion.Move(3960, 840, 2760, 300);
    cmdSysInfo.Caption("&Systeminfo...");
    cmdSysInfo.Move(4560, 2280, 1560, 420);
    cmdOK.Caption("&O K");
    cmdOK.Default(true);
    // The same button answers Enter and Esc, so either key closes the box.
    cmdOK.Cancel(true);
    cmdOK.Move(4560, 2880, 1560, 420);
    lblDescription.Alignment(2);
    lblDescription.Caption(kYearText);
    lblDescription.Move(120, 3780, 6600, 240);
    on_load = [this] { Form_Load(); };
    cmdOK.on_click = [this] { Unload(); };
    cmdSysInfo.on_click = [this] { StartSysInfo(); };
}

void frmAbout::Form_Load() {
    Caption("Info about " + id_.title);
    lblVersion.Caption(Version_Label(id_.major, id_.minor, id_.revision));
    lblTitle.Caption(id_.title);
    // The year function may be empty; the label is then made from 0.
    lblDescription.Caption(Year_Label(year_ ? year_() : 0));
}

bool frmAbout::GetKeyValue(const std::string& key, const std::string& name,
                           std::string& value) const {
    value.clear();
    // A reader may leave part of a value behind when it fails, so the text is cleared again.
    if (!read_value_ || !read_value_(key, name, value)) {
        value.clear();
        return false;
    }
    // A registry string can carry its closing null, or more text after it; the value is cut at the
    // first one so that paths can be joined to it.
    const auto nul = value.find('\0');
    if (nul != std::string::npos) value.resize(nul);
    return true;
}

void frmAbout::StartSysInfo() {
    std::string path;
    bool started = false;
    // This value is taken as the full path of the tool. A missing or empty one leads on to the
    // second key, while a tool that is named here but does not start goes straight to the message.
    if (GetKeyValue("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", path) && !path.empty()) {
        started = host().launcher().start({path, {}, platform::process::Window::Normal});
    } else if (GetKeyValue("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", path) &&
               !path.empty()) {
        // The second key names just the folder, so the program's file name is added and looked for
        // before the start.
        std::string file = path + "\\MSINFO32.EXE";
        std::string native = file;
        // Forward slashes are separators for std::filesystem on Windows and elsewhere alike;
        // backslashes are so on Windows alone.
        for (char& c : native)
            if (c == '\\') c = '/';
        std::error_code ec;
        // The error_code form reports a failed check as false instead of throwing out of the click
        // handler.
        if (std::filesystem::exists(native, ec))
            started = host().launcher().start({native, {}, platform::process::Window::Normal});
    }
    if (!started) host().MsgBox(unavailable_text_, ui::vbOKOnly, id_.title);
}

} // namespace shared
