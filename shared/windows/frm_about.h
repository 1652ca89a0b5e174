// The about box: the program's title and version, and the system-information tool.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/buttons.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace platform::fs {
class Installation;
}
namespace platform::registry {
class Registry;
}

namespace shared {

// What the about box shows of its program.
struct AboutIdentity {
    std::string title = "XVK";
    int major = 1, minor = 2, revision = 8000;
};

// "Version 1.2.8.000": the revision shown in thousands with three decimals.
std::string Version_Label(int major, int minor, int revision);

class frmAbout : public ui::Form {
public:
    // `read_value` reads a string value of the system's registry (root key, key path, value
    // name, the value read); `year` gives the current year.
    using ValueReader =
        std::function<bool(const std::string& key, const std::string& name, std::string& value)>;
    frmAbout(ui::Host& host, AboutIdentity identity, ValueReader read_value,
             std::function<int()> year);

    ui::PictureBox Image1;
    ui::Label lblTitle, lblVersion, lblDescription;
    ui::CommandButton cmdSysInfo, cmdOK;

    void Form_Load();
    void StartSysInfo();
    // Reads a value under the machine's root; false with `value` empty on any failure.
    bool GetKeyValue(const std::string& key, const std::string& name, std::string& value) const;

protected:
    // For a program's own variant: the form under its own name, the same parts and handlers.
    frmAbout(ui::Host& host, std::string form_name, AboutIdentity identity, ValueReader read_value,
             std::function<int()> year);
    const AboutIdentity& identity() const { return id_; }
    int current_year() const { return year_ ? year_() : 0; }
    // The message of StartSysInfo when no tool is found.
    std::string unavailable_text_ = "Systeminfo actually not available!";

private:
    AboutIdentity id_;
    ValueReader read_value_;
    std::function<int()> year_;
};

} // namespace shared
