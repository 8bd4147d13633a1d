#pragma once
// The loaded dictionary: every entry in one UTF-16 arena, with the search keys of each entry made once.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mirta7 {

/// The last character of a headword search word: a search word with any character above it searches
/// the glosses.
inline constexpr char16_t kLastHeadwordUnit = u'z';

/// The most entries a dictionary may hold; a longer file keeps its first lines.
inline constexpr std::size_t kMaxEntries = 145001;

/// Texts laid end to end in one buffer: text i is all()[start(i), start(i + 1)). A search through the keys
/// of the whole store is then one scan of one buffer.
class TextTable {
  public:
    std::size_t size() const { return starts_.size() - 1; }
    std::u16string_view all() const { return text_; }
    std::size_t start(std::size_t i) const { return starts_[i]; }
    std::u16string_view operator[](std::size_t i) const {
        return std::u16string_view(text_).substr(starts_[i], starts_[i + 1] - starts_[i]);
    }
    /// Bytes of text and offsets in use.
    std::size_t bytesUsed() const {
        return text_.size() * sizeof(char16_t) + starts_.size() * sizeof(std::size_t);
    }

    /// Building: append the next text to buffer(), then close it.
    std::u16string& buffer() { return text_; }
    void close() { starts_.push_back(text_.size()); }
    void reserve(std::size_t texts, std::size_t units) {
        starts_.reserve(texts + 1);
        text_.reserve(units);
    }

  private:
    std::u16string text_;
    std::vector<std::size_t> starts_{0};
};

/// `wordStore` and `wordCount`: the dictionary lines in file order, each with its first TAB replaced by ":".
/// Filled once by loadDictionary, unchanged afterwards.
class WordStore {
  public:
    WordStore() = default;
    /// Takes the lines of the file (without line ends), replaces the first TAB of each by ":" and makes
    /// the keys.
    explicit WordStore(TextTable lines);

    /// `wordCount`.
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return size() == 0; }
    /// Entry i as stored (headword field, ":", gloss).
    std::u16string_view entry(std::size_t i) const { return entries_[i]; }
    /// ";" + each entry's headword field (its text before the first ":") + ";". An entry without ":" counts
    /// whole as its headword field, so that a line holding only a headword is still found by it; a blank line
    /// has an empty key.
    const TextTable& headwordKeys() const { return headwordKeys_; }
    /// The glossKey (see getkana) of each entry's text after its first ":", or of the whole entry; empty
    /// when it holds no character above "z", which every gloss search looks for (so a long Latin-letter
    /// gloss costs no second copy).
    const TextTable& glossKeys() const { return glossKeys_; }

    /// Bytes held, for the memory figures.
    std::size_t bytesUsed() const {
        return entries_.bytesUsed() + headwordKeys_.bytesUsed() + glossKeys_.bytesUsed();
    }

  private:
    TextTable entries_;
    TextTable headwordKeys_;
    TextTable glossKeys_;
};

}  // namespace mirta7
