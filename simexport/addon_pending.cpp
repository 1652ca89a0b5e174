// The ACS GPS programme and the EFIS98 plans are not written yet: "&PROCEED" runs them in
// their place and goes on with the other outputs.
#include "simexport/frm_xvk_fs.h"

namespace simexport {

bool frm_XVK_FS::Acs_GpsDO() {
    return true;
}

bool frm_XVK_FS::Efpu() {
    return true;
}

} // namespace simexport
