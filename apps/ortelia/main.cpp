// Program file ortelia.
#include <cstdio>

int main() {
    std::fputs("ortelia: this program is not built yet.\n", stderr);
    return 1;
}
