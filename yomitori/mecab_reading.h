#pragma once
// Readings from MeCab with its system dictionary (IPADIC layout, UTF-8).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "yomitori/reading_service.h"

namespace yomitori {

/// The folders where an installed UTF-8 dictionary of the IPADIC family (ipadic-utf8, naist-jdic) may be.
std::vector<std::string> fallbackDictionaryDirs();

/// Opens MeCab with its default configuration (mecabrc, or $MECABRC) when its dictionary is a UTF-8 one
/// that reads as IPADIC does; otherwise with the first of the fallback folders that holds such a
/// dictionary. Null when none serves; `error` then says why the default one did not.
std::unique_ptr<ReadingService> openMecabReading(
    std::string& error, const std::vector<std::string>& fallbackDirs = fallbackDictionaryDirs());

/// One morpheme of an analysed UTF-8 text.
struct Morpheme {
    std::size_t offset;         ///< byte offset of the surface in the text
    std::size_t length;         ///< byte length of the surface
    std::string_view features;  ///< the comma-separated feature text
};

/// The reading of an analysed UTF-8 text: each morpheme's reading field with katakana turned to hiragana,
/// or its surface when it has no reading; every byte between morphemes (blanks, line feeds) as it stood.
std::u16string assembleReading(std::string_view text, const std::vector<Morpheme>& morphemes);

/// The reading field (the eighth) of an IPADIC feature text, unquoted; empty when missing or "*".
std::string readingField(std::string_view features);

}  // namespace yomitori
