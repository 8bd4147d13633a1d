#pragma once
// Where the programs of one build stand: beside the running executable.

#include <filesystem>
#include <string>
#include <system_error>

namespace mirta7::bench {

/// The full path of the program of that name in this executable's own directory.
inline std::string besideMe(const std::string& name) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (error ? std::filesystem::path(".") : self.parent_path()) / name;
}

}  // namespace mirta7::bench
