// Program file XVK_NAVIND.
#include <cstdio>

int main() {
    std::fputs("XVK_NAVIND: this program is not built yet.\n", stderr);
    return 1;
}
