/*
 * Checks how the stored settings are read and written. readStoredSettings falls back to 175, 50
 * and auto-read on for each key that is missing or not a plain in-range number, and it keeps the
 * keys that are valid. Every speed and pitch menu value that storeSetting writes must read back
 * unchanged. titleText must show the speed and pitch in the window title.
 */
#include "mirta7/app/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/utf.h"
#include "tests/support/temp_dir.h"

namespace mirta7 {
namespace {

TEST(SettingsTest, StoredValuesOrSaneDefaults) {
    // One file and the values it must yield. A null file means no file exists at all. The rows
    // show the rules: pitch 99 and 0 are kept but 100 and -5 fall back, speed 80 is kept but 451
    // falls back, and "yomu= 0 " still turns auto-read off.
    struct Case {
        const char* file;
        std::u16string_view rate, pitch;
        bool autoRead;
    } const cases[] = {
        {nullptr, u"175", u"50", true},
        {"[MIRTA7]\nspeed=180\npitch=90\nyomu=0\n", u"180", u"90", false},
        {"[MIRTA7]\nspeed=fast\npitch=-5\nyomu=2\n", u"175", u"50", true},
        {"[MIRTA7]\nspeed=\npitch=\nyomu=\n", u"175", u"50", true},
        {"[MIRTA7]\nspeed=180x\npitch=100\nyomu=1\n", u"175", u"50", true},
        {"[MIRTA7]\nspeed=80\npitch=0\nyomu= 0 \n", u"80", u"0", false},
        {"[MIRTA7]\nspeed=451\npitch=99\n", u"175", u"99", true},
        {"\xEF\xBB\xBF[MIRTA7]\r\nspeed=180\r\nyomu=0\r\n", u"180", u"50",
         false},  // an editor's byte order mark
    };
    const testing::TempDir dir("settings");
    const std::filesystem::path file = dir.file("mirta7.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file != nullptr ? c.file : "(no file)");
        // Every case reuses one path, so the last case's file must go first; otherwise a no-file
        // case would read stale values.
        std::filesystem::remove(file);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before it is read.
        if (c.file != nullptr) std::ofstream(file) << c.file;
        const StoredSettings settings = readStoredSettings(file);
        EXPECT_EQ(settings.speechRate, c.rate);
        EXPECT_EQ(settings.speechPitch, c.pitch);
        EXPECT_EQ(settings.autoRead, c.autoRead);
    }
}

TEST(SettingsTest, EveryMenuValueSurvivesARestart) {
    const testing::TempDir dir("settings");
    const std::filesystem::path file = dir.file("mirta7.ini");
    // The file builds up keys across iterations, so each read checks only the key it just stored.
    for (const SettingItem& item : kSpeedItems) {
        SCOPED_TRACE(common::toUtf8(item.caption));
        storeSetting(file, kSpeedKey, item.value);
        EXPECT_EQ(readStoredSettings(file).speechRate, item.value);
    }
    for (const SettingItem& item : kPitchItems) {
        SCOPED_TRACE(common::toUtf8(item.caption));
        storeSetting(file, kPitchKey, item.value);
        EXPECT_EQ(readStoredSettings(file).speechPitch, item.value);
    }
}

TEST(SettingsTest, Caption) {
    EXPECT_EQ(titleText(u"175", u"50"), u"MIRTA7 (Ver.2.1)    speed=175  pitch=50");
    EXPECT_EQ(titleText(u"180", u"90"), u"MIRTA7 (Ver.2.1)    speed=180  pitch=90");
}

}  // namespace
}  // namespace mirta7
