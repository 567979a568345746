#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace peakhaven {

struct DeviceInfo {
    std::string platformName = "Linux";  // "iPhone OS" enables the game service's sign-in
    bool simulator = false;
    std::string model;
    std::string osVersion;
    std::string architecture;
    std::string language;  // the interface language's code, "de" for de_DE.UTF-8; empty when none
    long long textureMemoryUsed = 0;
    int maxTextureSize = 0;
};

// The language code of a POSIX locale name: "de_DE.UTF-8" and "de" give "de"; "C", "POSIX" and "" give "".
[[nodiscard]] std::string languageOfLocale(std::string_view locale);
// This machine, its language from LC_ALL, LC_MESSAGES or LANG.
[[nodiscard]] DeviceInfo thisDevice();

}  // namespace peakhaven
