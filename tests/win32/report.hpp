#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// One line for each check, and a closing count.

namespace kadenzo::testing {

class Report {
public:
    bool check(std::string_view name, bool passed, const std::string& detail = {}) {
        ++(passed ? passed_ : failed_);
        std::printf("%s  %.*s%s%s\n", passed ? "PASS" : "FAIL", static_cast<int>(name.size()),
                    name.data(), detail.empty() || passed ? "" : ": ",
                    passed ? "" : detail.c_str());
        std::fflush(stdout);
        return passed;
    }

    // The closing line; the program's exit code.
    int close() const {
        std::printf("%d passed, %d failed\n", passed_, failed_);
        return failed_ == 0 ? 0 : 1;
    }

private:
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace kadenzo::testing
