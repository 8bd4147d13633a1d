#include "mirta7/app/settings.h"

#include <charconv>

#include "common/utf.h"
#include "mirta7/app/ini_file.h"

namespace mirta7 {
namespace {

/// The stored text when it is a whole decimal number within [low, high], else the default.
std::u16string numberOrDefault(const std::string& stored, int low, int high, std::u16string_view fallback) {
    int number = 0;
    const auto* end = stored.data() + stored.size();
    const auto [stop, error] = std::from_chars(stored.data(), end, number);
    if (stored.empty() || error != std::errc() || stop != end || stored.front() == '-' || number < low ||
        number > high)
        return std::u16string(fallback);
    return common::fromUtf8(stored);
}

}  // namespace

StoredSettings readStoredSettings(const std::filesystem::path& file) {
    const auto read = [&](std::string_view key, std::u16string_view fallback) {
        return readSetting(file, kSettingsSection, key, common::toUtf8(fallback));
    };
    StoredSettings settings;
    // A hand-edited file must not silence the voice: anything but a number in the engine's range
    // (speed 80-450 words a minute, pitch 0-99) falls back to the default, an empty value included.
    settings.speechRate = numberOrDefault(read(kSpeedKey, kDefaultSpeed), 80, 450, kDefaultSpeed);
    settings.speechPitch = numberOrDefault(read(kPitchKey, kDefaultPitch), 0, 99, kDefaultPitch);
    // Auto-read stays on (its default) unless the file says "0" plainly: a blind user then still hears
    // results.
    settings.autoRead = read(kAutoReadKey, u"1") != "0";
    return settings;
}

std::string storeSetting(const std::filesystem::path& file, std::string_view key, std::u16string_view value) {
    return writeSetting(file, kSettingsSection, key, common::toUtf8(value));
}

std::u16string titleText(std::u16string_view speechRate, std::u16string_view speechPitch) {
    std::u16string title = u"MIRTA7 (Ver.2.1)  ";
    title += u" ";
    title += u" speed=";
    title += speechRate;
    title += u"  pitch=";
    title += speechPitch;
    return title;
}

}  // namespace mirta7
