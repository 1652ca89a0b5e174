// Program file XVK_DSET.
#include "datasetup/program.h"
#include "platform/qt/app.h"

int main() {
    return qtui::run("XVK_DSET", datasetup::make_program);
}
