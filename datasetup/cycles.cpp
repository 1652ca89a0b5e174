// The cycle frame of Frm_DataSet.
#include "datasetup/frm_dataset.h"

namespace datasetup {

// The cycle list is filled by the cycle commands; until a cycle is listed nothing is selected.
void Frm_DataSet::Refresh_Cycles() {
    Lst_Cycles.Clear();
}

} // namespace datasetup
