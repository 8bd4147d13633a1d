// Text inspector functions of the gloss notation expansion.

#include <memory>

#include "command.h"
#include "mirta7/labels/expand_labels.h"

namespace {

const mirta7text::Registrar registrar{{
    {"expandLabels",
     {},
     [](const mirta7text::Options&) -> mirta7text::LineHandler {
         // Built and filled once when the handler is made, then shared by every input line through
         // the shared_ptr instead of being rebuilt each time.
         auto table = std::make_shared<mirta7::LabelTable>();
         mirta7::initLabelTable(*table);
         return [table](const std::u16string& in) -> mirta7text::Value {
             return mirta7::expandLabels(in, *table);
         };
     }},
    {"dropBraceGroups",
     {},
     [](const mirta7text::Options&) -> mirta7text::LineHandler {
         return [](const std::u16string& in) -> mirta7text::Value { return mirta7::dropBraceGroups(in); };
     }},
}};

}  // namespace
