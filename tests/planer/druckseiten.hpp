#pragma once
// Printed report bytes read back as pages of lines, for the print tests.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vq::test {

// The pages of printed bytes (split at form feeds), each as its lines
// (every line must end in CR LF).
inline std::vector<std::vector<std::string>> Seiten(const std::string& bytes) {
    std::vector<std::vector<std::string>> seiten(1);
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] == '\f') {
            seiten.emplace_back();
            ++i;
            continue;
        }
        const std::size_t ende = bytes.find("\r\n", i);
        if (ende == std::string::npos) {
            ADD_FAILURE() << "line without CR LF at " << i;
            break;
        }
        seiten.back().push_back(bytes.substr(i, ende - i));
        i = ende + 2;
    }
    return seiten;
}

}  // namespace vq::test
