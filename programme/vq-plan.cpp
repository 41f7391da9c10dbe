#include <cstdio>
int main() {
    std::puts("Dieses Programm ist noch nicht fertig.");
    return 1;
}
