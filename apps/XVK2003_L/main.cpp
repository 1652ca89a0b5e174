// Program file XVK2003_L.
#include <cstdio>

int main() {
    std::fputs("XVK2003_L: this program is not built yet.\n", stderr);
    return 1;
}
