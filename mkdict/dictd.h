#pragma once
// dictd dictionaries as Debian's FreeDict packages ship them: a base64 index and a gzip'ed (.dict.dz) body.

#include <string>
#include <vector>

namespace mkdict {

/// One article of a dictd dictionary: its index headword and its text.
struct DictdArticle {
    std::string headword;
    std::string text;
};

/// The value of a dictd index number ("B", "f0Wu": base64 digits, most significant first), or -1 when a
/// character is no base64 digit.
long long decodeDictdNumber(const std::string& digits);

/// Reads every article of the dictionary once (the index may list one article under several headwords),
/// in index order, leaving out the "00database" entries. On failure returns false and says why in error
/// (a file that cannot be read, a body that is not gzip, an index line pointing past the body).
bool readDictd(const std::string& indexPath, const std::string& dictPath, std::vector<DictdArticle>& articles,
               std::string& error);

}  // namespace mkdict
