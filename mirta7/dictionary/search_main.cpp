// mirta7-search: the command-line search on its own, for scripts and tests.

#include <filesystem>
#include <iostream>
#include <system_error>

#include "mirta7/dictionary/search_command.h"

int main(int argc, char** argv) {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return mirta7::runSearchCommand(argc, argv, exe.parent_path(), std::cout, std::cerr);
}
