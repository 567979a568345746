#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/saves.h"

namespace peakhaven {

// The game state under its save keys ("myData2"). What one touch, timer or scene change writes is saved together
// when the event has run, so no caller saves by hand.
class Store {
public:
    explicit Store(Saves& saves) : saves_(saves) {}

    [[nodiscard]] std::optional<Value> get(std::string_view key) const { return saves_.get(key); }
    [[nodiscard]] bool hasValue(std::string_view key) const { return saves_.get(key).has_value(); }
    // A key that holds the other type reads as absent, so that its reader falls back to its default.
    [[nodiscard]] std::optional<double> number(std::string_view key) const;
    [[nodiscard]] std::optional<std::string> text(std::string_view key) const;
    [[nodiscard]] double number(std::string_view key, double fallback) const { return number(key).value_or(fallback); }
    [[nodiscard]] int whole(std::string_view key, int fallback) const;
    [[nodiscard]] std::string text(std::string_view key, std::string_view fallback) const;
    [[nodiscard]] bool isOne(std::string_view key) const { return number(key) == 1.0; }

    void set(std::string_view key, Value value) { saves_.set(key, std::move(value)); }
    void set(std::string_view key, double value) { saves_.set(key, value); }
    void set(std::string_view key, int value) { saves_.set(key, static_cast<double>(value)); }
    void set(std::string_view key, const char* value) { saves_.set(key, std::string{value}); }
    void setIfNew(std::string_view key, Value value) { saves_.setIfNew(key, std::move(value)); }
    void setIfNew(std::string_view key, double value) { saves_.setIfNew(key, value); }
    void setIfNew(std::string_view key, int value) { saves_.setIfNew(key, static_cast<double>(value)); }
    void setIfNew(std::string_view key, const char* value) { saves_.setIfNew(key, std::string{value}); }

    // Every key with its value, a line each, in key order.
    [[nodiscard]] std::string getAllValuePairs() const;
    // The whole store emptied, as deleting and opening it anew would.
    void wipe() { saves_.eraseAllKeys(); }

private:
    Saves& saves_;
};

}  // namespace peakhaven
