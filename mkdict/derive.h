#pragma once
// Words the English routes leave without a gloss, glossed from a word of the same root with another
// ending (hejme from hejmo, kurado from kuri): the Japanese form changed to the new word class.

#include <string>
#include <vector>

#include "mkdict/builder.h"

namespace mkdict {

/// The first gloss of a built entry, without the unconfirmed mark ("《英語経由・未確認》 家, 住宅" → "家").
std::string firstGloss(const std::string& gloss);

/// The Japanese gloss for the target ending made from a sibling's first gloss, or "" when no natural form
/// can be made. sourceEnding and targetEnding are the last letters (o, a, i, e).
std::string glossForEnding(const std::string& siblingGloss, char sourceEnding, char targetEnding);

/// Adds an unconfirmed entry for each word among words that has none yet but a sibling with one.
/// Returns how many were added.
std::size_t deriveFromSiblings(const std::vector<std::string>& words, std::vector<BuiltEntry>& built);

/// The gloss of a word made with a common affix from a base word's first gloss ("女性の" + アフリカ人 for
/// afrikanino from afrikano), or "" when the affix rule cannot make a natural form of it.
/// affix is the rule's affix as written in the table ("in", "sen"), baseEnding the base word's ending.
std::string glossForAffix(std::string_view affix, char baseEnding, const std::string& baseGloss);

/// Adds an unconfirmed entry for each word among words that has none yet, is its base word with a common
/// affix, and whose base word has a built entry. Returns how many were added.
std::size_t deriveFromAffixes(const std::vector<std::string>& words, std::vector<BuiltEntry>& built);

/// Adds an unconfirmed entry for each noun among words that has none yet and is two words put together
/// (abonprezo = abono + prezo) both of which have built noun entries: "購読の価格". Returns how many.
std::size_t deriveCompounds(const std::vector<std::string>& words, std::vector<BuiltEntry>& built);

}  // namespace mkdict
