// The minimal program on its own, for timing whole processes beside
// "vq-plan --terminliste P --csv": vq-minimallauf P writes the same CSV.

#include <unistd.h>

#include <string>

#include "bench/minimallauf.hpp"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string text = vq::bench::MinimaleTerminliste(argv[1]);
    if (text.empty()) return 1;
    for (std::size_t n = 0; n < text.size();) {
        const ssize_t r = ::write(1, text.data() + n, text.size() - n);
        if (r <= 0) return 1;
        n += static_cast<std::size_t>(r);
    }
    return 0;
}
