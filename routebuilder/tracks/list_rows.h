// The rows of a list or combo box as text, in list order, for the writers that save them.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/list_control.h"

namespace routebuilder {

inline std::vector<std::string> List_Rows(const ui::ListControl& l) {
    std::vector<std::string> r;
    for (int i = 0; i < l.ListCount(); ++i) r.push_back(l.List(i));
    return r;
}

} // namespace routebuilder
