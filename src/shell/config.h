#pragma once

#include <string_view>

namespace peakhaven::config {

inline constexpr std::string_view applicationName = "Peakhaven";
inline constexpr std::string_view version = "1.1.8";
inline constexpr int framesPerSecond = 60;
inline constexpr std::string_view doubleSuffix = "@2x";  // pictures used from a scale of 2 on
inline constexpr int defaultWindowWidth = 960;
inline constexpr int defaultWindowHeight = 640;

}  // namespace peakhaven::config
