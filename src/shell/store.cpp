/*
 * Reads typed values from the saves, treating a key of the wrong type like a missing one so that
 * callers get their fallback.
 */
#include "shell/store.h"

#include <cmath>
#include <limits>

namespace peakhaven {

std::optional<double> Store::number(std::string_view key) const {
    const auto value = saves_.get(key);
    if (!value || !std::holds_alternative<double>(*value)) return std::nullopt;
    return std::get<double>(*value);
}

std::optional<std::string> Store::text(std::string_view key) const {
    const auto value = saves_.get(key);
    if (!value || !std::holds_alternative<std::string>(*value)) return std::nullopt;
    return std::get<std::string>(*value);
}

int Store::whole(std::string_view key, int fallback) const {
    const auto value = number(key);
    // Checked before rounding, since a number outside the range of int cannot be converted. The
    // lowest int falls back too, its magnitude being one above the limit.
    if (!value || !std::isfinite(*value) || std::abs(*value) > std::numeric_limits<int>::max()) return fallback;
    // Rounds to the nearest, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(*value));
}

std::string Store::text(std::string_view key, std::string_view fallback) const {
    return text(key).value_or(std::string{fallback});
}

std::string Store::getAllValuePairs() const {
    std::string listing;
    for (const auto& [key, value] : saves_.keys()) {
        listing += key;
        listing += " = ";
        listing += formatValue(value);
        listing += '\n';
    }
    return listing;
}

}  // namespace peakhaven
