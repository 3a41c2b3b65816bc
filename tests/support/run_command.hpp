// Runs a shell command for the tests that drive compilers and programs of
// this machine; POSIX only.
#pragma once

#include <cstdio>
#include <string>

namespace quillora::testing {

// What the command wrote on its standard output; `status` is its exit
// status as pclose gives it, -1 if it did not start.
inline std::string runCommand(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return output;
    }
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    status = pclose(pipe);
    return output;
}

}  // namespace quillora::testing
