/*
 * Keeps reads by code in a map during a hold; outside one, find gives null and each keep
 * overwrites one slot.
 */
#include "planner/data/loaders/rule_files.h"

namespace planner {

const Rules_Read* Rule_Files::find(const std::string& code) const {
    if (holds_ == 0) return nullptr;
    const auto it = kept_.find(code);
    return it == kept_.end() ? nullptr : &it->second;
}

const Rules_Read& Rule_Files::keep(const std::string& code, Rules_Read read) {
    if (holds_ == 0) return last_ = std::move(read);
    return kept_[code] = std::move(read);
}

} // namespace planner
