// Program file XVK_DSET.
#include <cstdio>

int main() {
    std::fputs("XVK_DSET: this program is not built yet.\n", stderr);
    return 1;
}
