#pragma once
// The utterances of the speech tables, shared by the unit tests and the end-to-end run with the real engine.

#include <string_view>
#include <vector>

#include "mirta7/speech/voice.h"

namespace mirta7::testing {

/// speakText's input under given settings, the command line text and the argument vector expected
/// (argv[1..]; the program is "espeak").
struct UtteranceCase {
    std::u16string_view text;
    Voice voice;
    std::u16string_view rate;
    std::u16string_view pitch;
    std::u16string_view commandLine;
    std::vector<std::string_view> args;
};

inline const std::vector<UtteranceCase>& utteranceCases() {
    const Voice lowered = Voice{u"eo"}.lowered();
    static const std::vector<UtteranceCase> cases = {
        {u"kato",
         Voice{u"eo"},
         u"175",
         u"50",
         u"espeak -z  -v eo \"kato\"",
         {"-z", "-v", "eo", "--", "kato"}},
        {u"kato",
         Voice{u"eo"},
         u"140",
         u"60",
         u"espeak -z  -v eo -s 140 -p  60 \"kato\"",
         {"-z", "-v", "eo", "-s", "140", "-p", "60", "--", "kato"}},
        {u"tre",
         lowered,
         u"175",
         u"50",
         u"espeak -z  -v eo  -p  30 \"tre\"",
         {"-z", "-v", "eo", "-p", "30", "--", "tre"}},
        {u"tre",
         lowered,
         u"175",
         u"10",
         u"espeak -z  -v eo  -p  0 \"tre\"",
         {"-z", "-v", "eo", "-p", "0", "--", "tre"}},
        {u"tre",
         lowered,
         u"140",
         u"50",
         u"espeak -z  -v eo  -p  30 \"tre\"",
         {"-z", "-v", "eo", "-p", "30", "--", "tre"}},
        {u"tre", lowered, u"175", u"70", u"espeak -z  -v eo  \"tre\"", {"-z", "-v", "eo", "--", "tre"}},
        {u"sed, ne",
         Voice{u"eo"},
         u"175",
         u"50",
         u"espeak -z  -v eo \"sed,  ne\"",
         {"-z", "-v", "eo", "--", "sed,  ne"}},
        {u"diris \"jes\"",
         Voice{u"eo"},
         u"175",
         u"50",
         u"espeak -z  -v eo \"diris  jes \"",
         {"-z", "-v", "eo", "--", "diris  jes "}},
        {u"c^u", Voice{u"en"}, u"175", u"50", u"espeak -z  -v en \"c^u\"", {"-z", "-v", "en", "--", "c^u"}},
        {u"-c^u", Voice{u"en"}, u"175", u"50", u"espeak -z  -v en \"c^u\"", {"-z", "-v", "en", "--", "c^u"}},
        {u"c^u", Voice{u"eo"}, u"175", u"50", u"espeak -z  -v eo \"cxu\"", {"-z", "-v", "eo", "--", "cxu"}},
        {u"-5",
         Voice{u"eo"},
         u"175",
         u"50",
         u"espeak -z  -v eo \" minuso 5\"",
         {"-z", "-v", "eo", "--", " minuso 5"}},
        {u"2 - 1",
         Voice{u"eo"},
         u"175",
         u"50",
         u"espeak -z  -v eo \"2 minuso  1\"",
         {"-z", "-v", "eo", "--", "2 minuso  1"}},
        {u"s^ip",
         Voice{u"eo"},
         u"175",
         u"50",
         u"espeak -z  -v eo \"sxip\"",
         {"-z", "-v", "eo", "--", "sxip"}},
        {u" ,   s,   hat ,   i,   p",
         Voice{u"en"},
         u"175",
         u"50",
         u"espeak -z  -v en \",    s,    hat ,    i,    p\"",
         {"-z", "-v", "en", "--", ",    s,    hat ,    i,    p"}},
        {u" ,   a,   u,   hat ,   t,   o",
         Voice{u"en"},
         u"175",
         u"50",
         u"espeak -z  -v en \",    a,    u,    hat ,    t,    o\"",
         {"-z", "-v", "en", "--", ",    a,    u,    hat ,    t,    o"}},
        // The reading loops may hand over no voice: "-v" is then left out of the arguments.
        {u"kato", Voice{u""}, u"175", u"50", u"espeak -z  -v  \"kato\"", {"-z", "--", "kato"}},
        {u"kato",
         Voice{u""},
         u"140",
         u"50",
         u"espeak -z  -v  -s 140 \"kato\"",
         {"-z", "-s", "140", "--", "kato"}},
        // A voice named by markup is a voice name only; anything after it is dropped, and "-p" in it
        // is part of the name.
        {u"kato",
         voiceNamed(u"en-us -f /etc/passwd"),
         u"175",
         u"50",
         u"espeak -z  -v en-us \"kato\"",
         {"-z", "-v", "en-us", "--", "kato"}},
        {u"kato",
         voiceNamed(u"en+f2"),
         u"175",
         u"50",
         u"espeak -z  -v en+f2 \"kato\"",
         {"-z", "-v", "en+f2", "--", "kato"}},
        {u"kato",
         voiceNamed(u"eo -f x -p 30"),
         u"175",
         u"50",
         u"espeak -z  -v eo \"kato\"",
         {"-z", "-v", "eo", "--", "kato"}},
        {u"kato",
         voiceNamed(u"cmn-latn-pinyin"),
         u"140",
         u"50",
         u"espeak -z  -v cmn-latn-pinyin -s 140 \"kato\"",
         {"-z", "-v", "cmn-latn-pinyin", "-s", "140", "--", "kato"}},
        {u"kato",
         voiceNamed(u"pt-pt"),
         u"175",
         u"50",
         u"espeak -z  -v pt-pt \"kato\"",
         {"-z", "-v", "pt-pt", "--", "kato"}},
        // A pitch below zero goes out signed; the settings' leading integer counts.
        {u"kato",
         Voice{u"eo"},
         u"175",
         u"-5",
         u"espeak -z  -v eo -p -5 \"kato\"",
         {"-z", "-v", "eo", "-p", "-5", "--", "kato"}},
        {u"kato",
         Voice{u"eo"},
         u"",
         u"abc",
         u"espeak -z  -v eo -p  0 \"kato\"",
         {"-z", "-v", "eo", "-p", "0", "--", "kato"}},
        // Text that looks like options stays text.
        {u"--help",
         Voice{u"en"},
         u"175",
         u"50",
         u"espeak -z  -v en \"-help\"",
         {"-z", "-v", "en", "--", "-help"}},
    };
    return cases;
}

}  // namespace mirta7::testing
