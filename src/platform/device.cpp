#include "platform/device.h"

#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>

namespace peakhaven {

namespace {

// ASCII alone, whatever the process's own locale says is a letter.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string languageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]: the language is what comes before the first of those marks.
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // ISO 639 codes have two or three letters; "C" and "POSIX" name no language.
    if (language.size() < 2 || language.size() > 3 || !std::all_of(language.begin(), language.end(), isLetter)) {
        return {};
    }
    std::string code{language};
    std::transform(code.begin(), code.end(), code.begin(), lower);
    return code;
}

DeviceInfo thisDevice() {
    DeviceInfo device;
    // The order in which POSIX picks the locale of messages: the first that is set and not empty.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        device.language = languageOfLocale(value);
        break;
    }
    utsname machine{};
    if (uname(&machine) == 0) {
        device.osVersion = machine.release;
        device.architecture = machine.machine;
        // A desktop has no model name of its own to give, as a phone does; its kind of processor stands in.
        device.model = machine.machine;
    }
    return device;
}

}  // namespace peakhaven
