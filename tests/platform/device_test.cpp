// The device's language from the locale variables, and what uname tells of the machine.
#include "platform/device.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <optional>

namespace peakhaven {
namespace {

// Checks how a language is read from locale names and from the environment, and that thisDevice
// agrees with uname. The names are tried directly first; the environment test then sets the three
// locale variables through a Locale object and asks thisDevice. These variables belong to the
// whole process, so each Locale puts them back before the next case.
TEST(Device, LanguageOfLocale) {
    // What stands before "_", ".", "@" or ":" is taken and put in lower case, so "FR_fr" gives
    // "fr". Two or three letters pass; "english" is too long and "1a" has a digit, so both give no
    // language.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"de_DE.UTF-8", "de"},
        {"pt_BR", "pt"},
        {"zh_CN.UTF-8", "zh"},
        {"de", "de"},
        {"sr_RS@latin", "sr"},
        {"ca@valencia", "ca"},
        {"FR_fr", "fr"},
        {"fil_PH", "fil"},
        {"C", ""},
        {"POSIX", ""},
        {"", ""},
        {"C.UTF-8", ""},
        {"en_US:de_DE", "en"},
        {"english", ""},
        {"1a_B", ""},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(languageOfLocale(locale), language) << locale;
}

// Sets the locale variables for one test and puts back what was there.
class Locale {
public:
    // No value removes the variable, while an empty string sets it to nothing; the cases need
    // both.
    Locale(std::optional<std::string> all, std::optional<std::string> messages, std::optional<std::string> lang) {
        const std::optional<std::string> values[] = {std::move(all), std::move(messages), std::move(lang)};
        for (int at = 0; at < 3; ++at) {
            const char* before = std::getenv(names[at]);
            // Copied into a string before the change, because setenv and unsetenv may invalidate
            // what getenv returned.
            saved_[at] = before != nullptr ? std::optional<std::string>{before} : std::nullopt;
            put(names[at], values[at]);
        }
    }
    ~Locale() {
        for (int at = 0; at < 3; ++at) put(names[at], saved_[at]);
    }
    // A copy would restore the variables a second time, at some later moment.
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

private:
    static void put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // The order is that of the constructor's arguments; values, names and saved_ share one index.
    static constexpr const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST(Device, TheFirstLocaleVariableSetAndNotEmptyNamesTheLanguage) {
    struct Case {
        std::optional<std::string> all, messages, lang;
        std::string language;
    };
    const std::vector<Case> cases{
        {"pt_BR.UTF-8", "fr_FR", "de_DE", "pt"},
        {"", "fr_FR.UTF-8", "de_DE", "fr"},
        {std::nullopt, std::nullopt, "zh_CN.UTF-8", "zh"},
        {"", "", "de_DE", "de"},
        {"C", "fr_FR", "de_DE", ""},  // set to no language at all: the others are not asked
        {std::nullopt, std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        // It needs a name: an unnamed object would be destroyed at the end of this statement,
        // before thisDevice looks at the variables.
        const Locale locale{c.all, c.messages, c.lang};
        EXPECT_EQ(thisDevice().language, c.language) << c.all.value_or("-") << " " << c.messages.value_or("-");
    }
}

TEST(Device, TheMachineIsWhatUnameSays) {
    utsname machine{};
    ASSERT_EQ(uname(&machine), 0);
    const DeviceInfo device = thisDevice();
    EXPECT_EQ(device.platformName, "Linux");
    EXPECT_FALSE(device.simulator);
    EXPECT_EQ(device.osVersion, machine.release);
    EXPECT_EQ(device.architecture, machine.machine);
    EXPECT_FALSE(device.model.empty());
}

}  // namespace
}  // namespace peakhaven
