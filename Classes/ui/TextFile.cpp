/*
 * Reads the records of a text file and picks one by position or by id, always returning one string
 * for each key. Lookups therefore need no check by the caller: any failure ends in blank(), which
 * logs the reason and fills in empty strings.
 */
#include "Classes/ui/TextFile.h"

#include "engine/core/Log.h"

#include <charconv>

namespace vortland {

TextFile::TextFile(std::string fileName, const Result<Property>& contents) : fileName_(std::move(fileName)) {
    if (contents && contents->kind() == Property::Kind::array) records_ = contents->items();
    // A failed load, a property that is no array and an empty array all end here.
    if (records_.empty()) logProblem("{}: {}", fileName_, contents ? "it is no list of records" : contents.reason());
}

TextFile::Texts TextFile::recordAt(int position, Keys keys) const {
    // Also catches a file without records, as the count is then 0. The position must not be
    // negative.
    if (position >= count()) return blank(keys, fmt::format("record {} is missing", position));
    const std::optional<int> id = idAt(position);
    if (!id) return blank(keys, fmt::format("record {} has no id", position));
    return id == position ? read(position, keys) : Texts(keys.size());
}

TextFile::Texts TextFile::lastRecordInPlace(Keys keys) const {
    for (int position = count() - 1; position >= 0; --position) {
        if (idAt(position) == position) return read(position, keys);
    }
    return blank(keys, "no record has its position as its id");
}

TextFile::Texts TextFile::lastRecordWithId(int id, Keys keys) const {
    for (int position = count() - 1; position >= 0; --position) {
        if (idAt(position) == id) return read(position, keys);
    }
    return blank(keys, fmt::format("no record has the id {}", id));
}

std::optional<int> TextFile::idAt(int position) const {
    const std::string& text = records_[position]["id"].text();
    int id = 0;
    // Digits at the start are enough: "12b" reads as 12. Empty text gives no id, which equals no
    // position in the searches above.
    if (std::from_chars(text.data(), text.data() + text.size(), id).ec != std::errc{}) return {};
    return id;
}

TextFile::Texts TextFile::read(int position, Keys keys) const {
    Texts texts;
    for (const std::string_view key : keys) {
        const Property& value = records_[position][key];
        if (value.kind() != Property::Kind::scalar) {
            // One missing value blanks the whole record, so that no half-filled set is returned.
            return blank(keys, fmt::format("record {} has no text for {}", position, key));
        }
        texts.push_back(value.text());
    }
    return texts;
}

TextFile::Texts TextFile::blank(Keys keys, std::string_view fault) const {
    // Without records the constructor has already logged the fault, so nothing is added here.
    if (!records_.empty()) logProblem("{}: {}", fileName_, fault);
    return Texts(keys.size());
}

} // namespace vortland
