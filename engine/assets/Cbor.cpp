// Reads the part of CBOR (RFC 8949) that JSON needs, with stated lengths only. General decoders recurse without a
// limit on nested strings, which a damaged file could use to overflow the stack.
#include "engine/assets/PropertyList.h"

#include <fmt/core.h>

#include <bit>
#include <cstdint>

namespace vortland {

// Works as a cursor: `rest_` loses bytes from its front as they are read. Each step reports damage
// by an empty or false result, which its callers pass up unchanged to read().
class CborReader final {
public:
    explicit CborReader(std::string_view bytes) : rest_(bytes), length_(bytes.size()) {}

    Result<Property> read() {
        Property root;
        // Bytes left over after the root value count as damage too. The fault names how far
        // reading got: with 10 bytes given and 4 left, byte 6.
        if (value(root, 0) && rest_.empty()) return root;
        return Fault{fmt::format("damaged at byte {}", length_ - rest_.size())};
    }

private:
    // Byte strings (2) and tags (6) are left out, and scalar() refuses them.
    enum Major { kUnsigned = 0, kNegative = 1, kText = 3, kArray = 4, kMap = 5, kSimple = 7 };
    enum Minor { kFalse = 20, kTrue = 21, kOneByte = 24, kFourBytes = 26, kEightBytes = 27 };
    static constexpr int kDeepest = 64;

    struct Head {
        int major = 0;
        int minor = 0;
        std::uint64_t argument = 0;
    };

    // Needs at least one byte left; head() checks that before each call.
    std::uint8_t take() {
        const auto byte = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return byte;
    }

    std::optional<Head> head() {
        if (rest_.empty()) return std::nullopt;
        const std::uint8_t first = take();
        // The top three bits are the major type and the low five the minor: 0x63 gives 3 and 3, a
        // text of three bytes.
        Head head{first >> 5, first & 31};
        if (head.minor < kOneByte) return Head{head.major, head.minor, static_cast<std::uint64_t>(head.minor)};
        // Minors 24 to 27 announce 1, 2, 4 or 8 further bytes. Larger ones, among them 31 for an
        // unstated length, are refused below.
        const std::size_t bytes = std::size_t{1} << (head.minor - kOneByte);
        if (head.minor > kEightBytes || rest_.size() < bytes) return std::nullopt;
        // The highest byte comes first: 0x01 0x2C becomes 1 * 256 + 44 = 300.
        for (std::size_t i = 0; i < bytes; ++i) head.argument = head.argument << 8 | take();
        return head;
    }

    std::optional<std::string> scalar(const Head& head) {
        if (head.major == kUnsigned) return fmt::format("{}", head.argument);
        // An argument n stands for -1 - n, so 9 gives -10. Going through double avoids overflow,
        // but beyond 2^53 the result is rounded.
        if (head.major == kNegative) return fmt::format("{}", -1 - static_cast<double>(head.argument));
        if (head.major == kText && head.argument <= rest_.size()) {
            std::string text(rest_.substr(0, head.argument));
            rest_.remove_prefix(text.size());
            return text;
        }
        if (head.major != kSimple) return std::nullopt;
        switch (head.minor) {
        case kFalse: return "0";
        case kTrue: return "1";
        case kFourBytes: return fmt::format("{}", std::bit_cast<float>(static_cast<std::uint32_t>(head.argument)));
        case kEightBytes: return fmt::format("{}", std::bit_cast<double>(head.argument));
        default: return std::nullopt;
        }
    }

    bool key(std::string& into) {
        const auto found = head();
        auto text = found && found->major == kText ? scalar(*found) : std::nullopt;
        if (text) into = std::move(*text);
        return text.has_value();
    }

    bool value(Property& into, int depth) {
        const auto found = head();
        // The root has depth 0, so values down to depth 64 are read and deeper ones refused, which
        // bounds the recursion.
        if (!found || depth > kDeepest) return false;
        if (found->major != kArray && found->major != kMap) {
            auto text = scalar(*found);
            into.kind_ = Property::Kind::scalar;
            if (text) into.text_ = std::move(*text);
            return text.has_value();
        }
        into.kind_ = found->major == kMap ? Property::Kind::dictionary : Property::Kind::array;
        for (std::uint64_t i = 0; i < found->argument; ++i) {
            // The reference stays valid during the recursion, since that only adds to the item's
            // own list. No space is reserved from the stated count, so a false one fails when the
            // bytes run out.
            Property& item = into.items_.emplace_back();
            if ((found->major == kMap && !key(item.key_)) || !value(item, depth + 1)) return false;
        }
        return true;
    }

    std::string_view rest_;
    std::size_t length_;
};

Result<Property> Property::parseCbor(std::string_view bytes) {
    return CborReader(bytes).read();
}

} // namespace vortland
