// Builds the text of level files for tests.
#pragma once

#include <fmt/format.h>

#include <string>

namespace vortland::leveltext {

// Starting the fold from a std::string lets literals be joined as well, and with no items it gives
// an empty array, which serves as a pause or an empty wave.
template <class... Items>
std::string array(const Items&... items) {
    return (std::string("<array>") + ... + items) + "</array>";
}

template <class Value>
std::string field(const char* key, const Value& value) {
    return fmt::format("<key>{}</key><string>{}</string>", key, value);
}

// The type of x is open so that a test can pass text such as nan, which must be refused.
template <class X>
std::string point(const X& x, float y) {
    return "<dict>" + field("x", x) + field("y", y) + "</dict>";
}

inline std::string spawn(int type, int road = 0, int path = 0) {
    return "<dict>" + field("type", type) + field("road", road) + field("path", path) + "</dict>";
}

inline std::string pathFile(const std::string& roads) {
    return "<plist><dict><key>paths</key>" + roads + "</dict></plist>";
}

// The count is separate from the waves, so a test can make the two disagree.
inline std::string monsterFile(int waveCount, const std::string& waves, int life = 20) {
    const std::string data = "<dict>" + field("gold", 300) + field("life", life) + field("wave", waveCount) + "</dict>";
    return "<plist><dict><key>data</key>" + array(data) + "<key>monsters</key>" + waves + "</dict></plist>";
}

} // namespace vortland::leveltext
