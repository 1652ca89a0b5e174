/*
 * Cuts an airport's name out of its fixed-column record and drops the padding.
 */
#include "simexport/adventure/frame/airport_name.h"

#include "shared/text/columns.h"
#include "shared/text/trim.h"

namespace simexport {

std::string Record_Name(std::string_view record) {
    return std::string(shared::RTrim(shared::Cols(record, 21, 49)));
}

} // namespace simexport
