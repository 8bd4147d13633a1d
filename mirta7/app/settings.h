#pragma once
// The three choices that survive a restart (speed, pitch, auto-read), their menus and the caption.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "mirta7/speech/speech_state.h"

namespace mirta7 {

/// One item of the speed or pitch menu: its caption and the value it stores.
struct SettingItem {
    std::u16string_view caption;
    std::u16string_view value;
};

/// Speed menu `hayasa`, by index.
inline constexpr std::array<SettingItem, 7> kSpeedItems{{
    {u"標準(&0)", u"175"},
    {u"140(&1)", u"140"},
    {u"150(&2)", u"150"},
    {u"160(&3)", u"160"},
    {u"170(&4)", u"170"},
    {u"175(&5)", u"175"},
    {u"180(&6)", u"180"},
}};

/// Pitch menu `pitchm`, by index.
inline constexpr std::array<SettingItem, 5> kPitchItems{{
    {u"標準(&0)", u"50"},
    {u"60(&1)", u"60"},
    {u"70(&2)", u"70"},
    {u"80(&3)", u"80"},
    {u"90(&4)", u"90"},
}};

/// Auto-read menu `setteiMJ`: index 0 turns auto-read off, index 1 on.
inline constexpr std::array<std::u16string_view, 2> kAutoReadItems{u"しない", u"する"};

inline constexpr std::string_view kSettingsSection = "MIRTA7";
inline constexpr std::string_view kSpeedKey = "speed";
inline constexpr std::string_view kPitchKey = "pitch";
inline constexpr std::string_view kAutoReadKey = "yomu";

/// The settings as start-up reads them.
struct StoredSettings {
    std::u16string speechRate{kDefaultSpeed};
    std::u16string speechPitch{kDefaultPitch};
    bool autoRead = true;
};

/// Reads "speed", "pitch" and "yomu" from the settings file; absent keys give the defaults. A stored
/// value that the menus could not have written gives the default too (see the source for the ranges).
StoredSettings readStoredSettings(const std::filesystem::path& file);

/// Writes one key of the settings file at once. Returns an empty text, else why it could not be saved
/// (the choice holds for this run all the same).
std::string storeSetting(const std::filesystem::path& file, std::string_view key, std::u16string_view value);

/// The window caption `showTitle` sets: version, speed and pitch.
std::u16string titleText(std::u16string_view speechRate, std::u16string_view speechPitch);

}  // namespace mirta7
