#include "mirta7/reading/voice_aliases.h"

namespace mirta7 {
namespace {

// The entry an alias stops at: the one that holds it, or the first free one; end() when the table is
// full without it.
VoiceAliases::iterator findEntry(VoiceAliases& aliases, std::u16string_view alias) {
    for (auto it = aliases.begin(); it != aliases.end(); ++it) {
        if (it->alias == alias || it->alias.empty()) return it;
    }
    return aliases.end();
}

}  // namespace

void clearVoiceAliases(VoiceAliases& aliases) { aliases.fill({}); }

void applyVoiceMark(std::u16string_view t, Voice& currentVoice, VoiceAliases& aliases) {
    if (const auto equals = t.find(u'='); equals != std::u16string_view::npos) {
        const std::u16string_view alias = t.substr(0, equals);
        const auto entry = findEntry(aliases, alias);
        if (entry != aliases.end() && entry->alias.empty() && !alias.empty()) {
            *entry = {std::u16string(alias), voiceNamed(t.substr(equals + 1))};
        }
        return;
    }
    if (t.size() >= 2) {
        currentVoice = voiceNamed(t);
        return;
    }
    const auto entry = findEntry(aliases, t);
    if (entry != aliases.end() && entry->alias == t) currentVoice = entry->voice;
}

}  // namespace mirta7
