#pragma once
// Turns the notation of a gloss (labels, usage marks, arrows, braces, parentheses) into words the
// Japanese transcription can read aloud.

#include <string>
#include <string_view>

#include "mirta7/labels/label_table.h"

namespace mirta7 {

/// Rewrites one gloss for the voice, in this order: brace groups dropped (`dropBraceGroups`); the
/// first "(種)", "《般》", "《転》", "《稀》", "《古》", "《廃》" each get their middle character spoken
/// out, brackets kept; the first "=>" becomes " イコール　だいなり, ", or, without one, the first "="
/// becomes " イコール, "; every "【...】" becomes its reading from `labelTable` followed by ", " (just
/// ", " when the table lacks it), and a "【" with no "】" after it becomes a space; every "(" or "（"
/// becomes ",括弧, " and every ")" or "）" becomes "括弧とじる,". Everything else is kept as it is.
/// Works on any text, lone surrogates and unbalanced brackets included; keeps no state.
std::u16string expandLabels(std::u16string_view gloss, const LabelTable& labelTable);

/// Removes every group from a "{" to the first "}" after it, both included; "｛" and "｝" count as
/// "{" and "}" and come out in their ASCII form. Braces do not nest: a group ends at its first "}".
/// An unmatched "{" and all after it stay, as does a "}" with no "{" before it.
std::u16string dropBraceGroups(std::u16string_view text);

}  // namespace mirta7
