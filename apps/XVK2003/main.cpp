// Program file XVK2003.
#include <cstdio>

int main() {
    std::fputs("XVK2003: this program is not built yet.\n", stderr);
    return 1;
}
