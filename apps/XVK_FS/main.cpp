// Program file XVK_FS.
#include <cstdio>

int main() {
    std::fputs("XVK_FS: this program is not built yet.\n", stderr);
    return 1;
}
