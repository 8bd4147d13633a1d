#pragma once
// The glosses of a CP932 dictionary file (such as one from mirta7-gendic), for the throughput benchmarks.

#include <fstream>
#include <string>
#include <vector>

#include "common/cp932.h"

namespace mirta7bench {

/// The text after the first TAB of every line that has one, decoded.
inline std::vector<std::u16string> dictionaryGlosses(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::u16string> glosses;
    std::string line;
    while (std::getline(file, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto tab = line.find('\t');
        if (tab != std::string::npos) glosses.push_back(common::decodeCp932(line.substr(tab + 1)));
    }
    return glosses;
}

}  // namespace mirta7bench
