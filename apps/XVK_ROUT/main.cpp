// Program file XVK_ROUT.
#include <cstdio>

int main() {
    std::fputs("XVK_ROUT: this program is not built yet.\n", stderr);
    return 1;
}
