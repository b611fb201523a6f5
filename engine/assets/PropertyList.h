#pragma once

#include "engine/core/Result.h"

#include <string_view>
#include <vector>

namespace vortland {

/// One value of an XML property list. Every scalar is kept in its text form; booleans read "1" and "0".
class Property final {
public:
    enum class Kind { missing, scalar, array, dictionary };

    /// Safe on any text. A fault names the line.
    static Result<Property> parse(std::string_view xml);
    /// The same tree from CBOR, as the baker writes layouts. Safe on any bytes.
    static Result<Property> parseCbor(std::string_view bytes);
    /// Reads a file of the package.
    static Result<Property> load(std::string_view fileName);

    Kind kind() const { return kind_; }
    bool isMissing() const { return kind_ == Kind::missing; }

    /// Empty for anything but a scalar.
    const std::string& text() const { return text_; }
    /// From the leading digits; 0 when there are none.
    int toInt() const;
    float toFloat() const;

    /// An array's elements or a dictionary's values, in file order.
    const std::vector<Property>& items() const { return items_; }
    /// The key under which a dictionary holds this value.
    const std::string& key() const { return key_; }
    /// A missing value when this is no dictionary or has no such key.
    const Property& operator[](std::string_view key) const;

private:
    friend class CborReader;
    friend class PropertyReader;

    Kind kind_ = Kind::missing;
    std::string key_;
    std::string text_;
    std::vector<Property> items_;
};

} // namespace vortland
