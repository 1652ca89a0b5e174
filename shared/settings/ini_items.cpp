/*
 * Hands single settings through to the platform's profile functions for one installation, adding
 * only the default and the buffer size on reads; it keeps no state between calls.
 */
#include "shared/settings/ini_items.h"

#include "platform/profile/profile.h"

namespace shared::settings {

std::string GET_INI_ITEM(const platform::fs::Installation& inst, std::string_view INIFILE,
                         std::string_view SECTION, std::string_view KEY) {
    return platform::profile::get_string(inst, INIFILE, SECTION, KEY, "0",
                                         platform::profile::kBufferSize);
}

bool PUT_INI_ITEM(const platform::fs::Installation& inst, std::string_view INIFILE,
                  std::string_view SECTION, std::string_view KEY, std::string_view Wert) {
    return platform::profile::put_string(inst, INIFILE, SECTION, KEY, Wert);
}

// Passes the whole list down in one call, whereas a loop over PUT_INI_ITEM would call the profile
// layer once per item.
bool PUT_INI_ITEMS(const platform::fs::Installation& inst, std::string_view INIFILE,
                   std::string_view SECTION, const platform::profile::Values& items) {
    return platform::profile::put_strings(inst, INIFILE, SECTION, items);
}

} // namespace shared::settings
