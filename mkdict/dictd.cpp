/*
 * Loads a dictd dictionary. readGzip first decompresses the whole body into memory. readDictd then
 * walks the index line by line, decodes each line's base64 offset and length with
 * decodeDictdNumber, and copies that slice of the body out as an article. The first bad line stops
 * the whole read with a message naming the file and line.
 */
#include "mkdict/dictd.h"

#include <zlib.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <unordered_set>

namespace mkdict {

namespace {

// A digit's value is its position here: A is 0, a is 26, 0 is 52 and / is 63.
constexpr std::string_view base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool readGzip(const std::string& path, std::string& body, std::string& error) {
    // gzclose as the deleter closes the file on every return below.
    std::unique_ptr<gzFile_s, int (*)(gzFile)> file(gzopen(path.c_str(), "rb"), gzclose);
    if (!file) {
        error = path + ": cannot be opened";
        return false;
    }
    char buffer[1 << 16];
    for (;;) {
        const int n = gzread(file.get(), buffer, sizeof buffer);
        if (n < 0) {
            int code = 0;
            error = path + ": corrupt compressed data (" + gzerror(file.get(), &code) + ")";
            return false;
        }
        if (n == 0) break;
        body.append(buffer, static_cast<std::size_t>(n));
    }
    // gzread stops quietly at a cut-off stream; a whole dictionary ends its stream properly.
    int code = 0;
    gzerror(file.get(), &code);
    if (code != Z_OK && code != Z_STREAM_END) {
        error = path + ": corrupt compressed data";
        return false;
    }
    return true;
}

}  // namespace

long long decodeDictdNumber(const std::string& digits) {
    long long value = 0;
    for (const char c : digits) {
        const auto pos = base64Digits.find(c);
        // Stopping above 2^50 keeps value * 64 + 63 well inside long long. Example: f0Wu is 31,
        // 52, 22, 46, so 31·64³ + 52·64² + 22·64 + 46 = 8340910.
        if (pos == std::string_view::npos || value > (1LL << 50)) return -1;
        value = value * 64 + static_cast<long long>(pos);
    }
    return digits.empty() ? -1 : value;
}

bool readDictd(const std::string& indexPath, const std::string& dictPath, std::vector<DictdArticle>& articles,
               std::string& error) {
    std::ifstream index(indexPath, std::ios::binary);
    if (!index) {
        error = indexPath + ": cannot be opened";
        return false;
    }
    std::string body;
    if (!readGzip(dictPath, body, error)) return false;
    if (body.empty()) {
        error = dictPath + ": empty or not a gzip file";
        return false;
    }
    std::unordered_set<long long> seen;
    std::string line;
    std::size_t lineNumber = 0;
    while (std::getline(index, line)) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto tab1 = line.find('\t');
        const auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
        if (tab2 == std::string::npos) {
            error = indexPath + ":" + std::to_string(lineNumber) + ": not an index line";
            return false;
        }
        const auto headword = line.substr(0, tab1);
        const auto offset = decodeDictdNumber(line.substr(tab1 + 1, tab2 - tab1 - 1));
        const auto length = decodeDictdNumber(line.substr(tab2 + 1));
        // Both numbers are below 2^57, so their sum cannot overflow. The bounds test comes before
        // the 00database skip, so those lines must point inside the body too.
        if (offset < 0 || length < 0 || static_cast<std::size_t>(offset + length) > body.size()) {
            error = indexPath + ":" + std::to_string(lineNumber) + ": points outside " + dictPath;
            return false;
        }
        if (headword.starts_with("00database") || headword.starts_with("00-database")) continue;
        // An article listed under several headwords is kept once, under its first headword, keyed
        // by its offset.
        if (!seen.insert(offset).second) continue;
        articles.push_back(
            {headword, body.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length))});
    }
    return true;
}

}  // namespace mkdict
