#pragma once
// The utterances of the speech tables, shared by the unit tests and the end-to-end run with the real engine.

#include <string_view>
#include <vector>

namespace mirta7::testing {

/// speakText's input under given settings, the command line text and the argument vector expected
/// (argv[1..]; the program is "espeak").
struct UtteranceCase {
    std::u16string_view text;
    std::u16string_view voice;
    std::u16string_view rate;
    std::u16string_view pitch;
    std::u16string_view commandLine;
    std::vector<std::string_view> args;
};

inline const std::vector<UtteranceCase>& utteranceCases() {
    static const std::vector<UtteranceCase> cases = {
        {u"kato", u"eo", u"175", u"50", u"espeak -z  -v eo \"kato\"", {"-z", "-v", "eo", "--", "kato"}},
        {u"kato",
         u"eo",
         u"140",
         u"60",
         u"espeak -z  -v eo -s 140 -p  60 \"kato\"",
         {"-z", "-v", "eo", "-s", "140", "-p", "60", "--", "kato"}},
        {u"tre",
         u"eo -p 30",
         u"175",
         u"50",
         u"espeak -z  -v eo  -p  30 \"tre\"",
         {"-z", "-v", "eo", "-p", "30", "--", "tre"}},
        {u"tre",
         u"eo -p 30",
         u"175",
         u"10",
         u"espeak -z  -v eo  -p  0 \"tre\"",
         {"-z", "-v", "eo", "-p", "0", "--", "tre"}},
        {u"tre",
         u"eo -p 30",
         u"140",
         u"50",
         u"espeak -z  -v eo  -p  30 \"tre\"",
         {"-z", "-v", "eo", "-p", "30", "--", "tre"}},
        {u"tre", u"eo -p 30", u"175", u"70", u"espeak -z  -v eo  \"tre\"", {"-z", "-v", "eo", "--", "tre"}},
        {u"sed, ne",
         u"eo",
         u"175",
         u"50",
         u"espeak -z  -v eo \"sed,  ne\"",
         {"-z", "-v", "eo", "--", "sed,  ne"}},
        {u"diris \"jes\"",
         u"eo",
         u"175",
         u"50",
         u"espeak -z  -v eo \"diris  jes \"",
         {"-z", "-v", "eo", "--", "diris  jes "}},
        {u"c^u", u"en", u"175", u"50", u"espeak -z  -v en \"c^u\"", {"-z", "-v", "en", "--", "c^u"}},
        {u"-c^u", u"en", u"175", u"50", u"espeak -z  -v en \"c^u\"", {"-z", "-v", "en", "--", "c^u"}},
        {u"c^u", u"eo", u"175", u"50", u"espeak -z  -v eo \"cxu\"", {"-z", "-v", "eo", "--", "cxu"}},
        {u"-5",
         u"eo",
         u"175",
         u"50",
         u"espeak -z  -v eo \" minuso 5\"",
         {"-z", "-v", "eo", "--", " minuso 5"}},
        {u"2 - 1",
         u"eo",
         u"175",
         u"50",
         u"espeak -z  -v eo \"2 minuso  1\"",
         {"-z", "-v", "eo", "--", "2 minuso  1"}},
        {u"s^ip", u"eo", u"175", u"50", u"espeak -z  -v eo \"sxip\"", {"-z", "-v", "eo", "--", "sxip"}},
        {u" ,   s,   hat ,   i,   p",
         u"en",
         u"175",
         u"50",
         u"espeak -z  -v en \",    s,    hat ,    i,    p\"",
         {"-z", "-v", "en", "--", ",    s,    hat ,    i,    p"}},
        {u" ,   a,   u,   hat ,   t,   o",
         u"en",
         u"175",
         u"50",
         u"espeak -z  -v en \",    a,    u,    hat ,    t,    o\"",
         {"-z", "-v", "en", "--", ",    a,    u,    hat ,    t,    o"}},
        // The reading loops may hand over no voice: "-v" is then left out of the arguments.
        {u"kato", u"", u"175", u"50", u"espeak -z  -v  \"kato\"", {"-z", "--", "kato"}},
        {u"kato", u"", u"140", u"50", u"espeak -z  -v  -s 140 \"kato\"", {"-z", "-s", "140", "--", "kato"}},
        // A voice named by markup is a voice name only; anything after it is dropped.
        {u"kato",
         u"en-us -f /etc/passwd",
         u"175",
         u"50",
         u"espeak -z  -v en-us \"kato\"",
         {"-z", "-v", "en-us", "--", "kato"}},
        {u"kato",
         u"en+f2",
         u"175",
         u"50",
         u"espeak -z  -v en+f2 \"kato\"",
         {"-z", "-v", "en+f2", "--", "kato"}},
        {u"kato",
         u"eo -f x -p 30",
         u"175",
         u"50",
         u"espeak -z  -v eo  -p  30 \"kato\"",
         {"-z", "-v", "eo", "-p", "30", "--", "kato"}},
        // A pitch below zero goes out signed; the settings' leading integer counts.
        {u"kato",
         u"eo",
         u"175",
         u"-5",
         u"espeak -z  -v eo -p -5 \"kato\"",
         {"-z", "-v", "eo", "-p", "-5", "--", "kato"}},
        {u"kato",
         u"eo",
         u"",
         u"abc",
         u"espeak -z  -v eo -p  0 \"kato\"",
         {"-z", "-v", "eo", "-p", "0", "--", "kato"}},
        // Text that looks like options stays text.
        {u"--help", u"en", u"175", u"50", u"espeak -z  -v en \"-help\"", {"-z", "-v", "en", "--", "-help"}},
    };
    return cases;
}

}  // namespace mirta7::testing
