#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace peakhaven {

// Every value of the game that its maker sets, read from one commented settings file. Keys and addresses are
// empty by default; an empty address opens nothing.
struct Settings {
    std::string packageIdentifier;
    std::string storeTarget = "desktop";  // the store the build targets
    std::string iOSAppId;
    std::string nookAppEAN = "Your Nook App's EAN";
    std::string productPage;         // attached to share posts
    std::string supportAddress;      // the support mail's recipient
    std::string socialProfile;       // the rating screen's link
    std::string analyticsGameKey;    // 32 hexadecimal digits, or empty; never printed
    std::string analyticsSecretKey;  // 40 hexadecimal digits, or empty; never printed
    std::string otherGamesBlurb = "Peakhaven is our first game. There are no other games of ours yet.";
    std::string otherGamesLink;
    friend bool operator==(const Settings&, const Settings&) = default;
};

struct SettingsError {
    std::string message;  // names the file and the line
};

// The default file, with a comment on every value.
[[nodiscard]] std::string defaultSettingsText();
// Reads the file; a file that does not exist gives the defaults (and `writeDefaults` creates it).
[[nodiscard]] std::variant<Settings, SettingsError> readSettings(const std::filesystem::path& file);
bool writeDefaultSettings(const std::filesystem::path& file);

}  // namespace peakhaven
