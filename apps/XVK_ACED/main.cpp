// Program file XVK_ACED.
#include <cstdio>

int main() {
    std::fputs("XVK_ACED: this program is not built yet.\n", stderr);
    return 1;
}
