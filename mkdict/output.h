#pragma once
// Writing the dictionary and its credits so that a failure leaves no half-written file.

#include <string>
#include <string_view>

namespace mkdict {

/// The credits file written beside the dictionary.
inline constexpr std::string_view creditsFileName = "mirta7dic-sources.txt";

/// The sources of the built dictionary and their licences.
std::string creditsText();

/// Writes text to a temporary file in the target's folder and renames it over path; the folder is made
/// when missing. False with a message on failure, leaving nothing behind.
bool writeAtomically(const std::string& path, std::string_view text, std::string& error);

}  // namespace mkdict
