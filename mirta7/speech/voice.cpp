/*
 * Builds a Voice from free text by keeping only the allowed name characters of its first
 * blank-separated word; lowerPitch is never set here.
 */
#include "mirta7/speech/voice.h"

#include <algorithm>
#include <iterator>

namespace mirta7 {
namespace {

// What a voice name may hold besides letters and digits.
constexpr std::u16string_view kVoiceNameMarks = u"+-_/";

bool isVoiceNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           kVoiceNameMarks.find(c) != std::u16string_view::npos;
}

}  // namespace

Voice voiceNamed(std::u16string_view text) {
    const auto start = text.find_first_not_of(u' ');
    std::u16string_view head =
        start == std::u16string_view::npos ? std::u16string_view{} : text.substr(start);
    // Example: "  en-us+f3 slow" keeps "en-us+f3", and an all-blank text gives an empty name.
    head = head.substr(0, head.find(u' '));
    Voice voice;
    std::copy_if(head.begin(), head.end(), std::back_inserter(voice.name), isVoiceNameChar);
    return voice;
}

}  // namespace mirta7
