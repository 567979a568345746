#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace peakhaven {

// The translations of one language, by the English text they translate.
using Catalog = std::map<std::string, std::string, std::less<>>;

// The ten languages the game is shown in: the name stored under `options_setLanguage` and the interface code
// of the device, which is also the name of its PO file under translations/.
struct LanguageName {
    std::string_view name;
    std::string_view code;
};

inline constexpr std::array<LanguageName, 10> languageNames{{
    {"english", "en"},
    {"spanish", "es"},
    {"french", "fr"},
    {"german", "de"},
    {"italian", "it"},
    {"portuguese", "pt"},
    {"russian", "ru"},
    {"chinese", "zh"},
    {"japanese", "ja"},
    {"korean", "ko"},
}};

// The translations of every language but English, read from the PO files "translations/CODE.po" of an assets
// folder. A missing or broken file is reported and leaves that language in English.
struct Language {
    using Report = std::function<void(std::string_view line)>;

    Language() = default;
    // Without a report, problems go to the standard error.
    explicit Language(const std::filesystem::path& assetsFolder, const Report& report = {});

    std::map<std::string, Catalog, std::less<>> catalogs;  // by language name
};

// The text to show for the English `text` in the named language: its translation, or the text itself when the
// language is not one of the ten or has no non-empty translation of exactly that text.
[[nodiscard]] std::string getTranslation(const Language& language, std::string_view languageName,
                                         std::string_view text);

// The language to start in on a device with this interface language code. Codes are compared whole: "zh_CN",
// "EN" and "" are none of the ten and give "english".
[[nodiscard]] std::string_view languageForDevice(std::string_view code);

// The translations of a PO text. Entries with a context, plural forms, fuzzy entries and the header are not
// translations of a plain text and are left out; of two entries for one text, the first counts. A broken text is
// reported once as "NAME:LINE: what is wrong" and gives nothing.
[[nodiscard]] std::optional<Catalog> parsePo(std::string_view text, std::string_view name,
                                             const Language::Report& report);

}  // namespace peakhaven
