// The entries an aircraft export file may carry: one aircraft and nothing else. Its first entry
// is the folder line of the aircraft folder "\Aircraft\<ID>" (an ID that can name an aircraft);
// after it come only that folder or folders in it, the aircraft file "\Aircraft\<ID>.AIR" and
// files in the folder. A file that names anything else could replace any file of the
// installation, a program among them, so the whole export file is refused.
#pragma once

#include <string>
#include <string_view>

namespace aircraft_editor {

class Aircraft_Export_Entries {
public:
    // The container layer's entry check (shared/container/container_reader.h): empty when the
    // entry belongs to the aircraft, else why not.
    std::string Check(std::string_view path, bool folder);
    // The aircraft the file carries, once its folder line was read.
    const std::string& ID() const { return id_; }

private:
    std::string id_;
};

} // namespace aircraft_editor
