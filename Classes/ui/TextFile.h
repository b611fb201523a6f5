#pragma once

#include "engine/assets/PropertyList.h"

#include <span>

namespace vortland {

/// The texts of a briefing or a book: a property list of records, each a dictionary with an "id". A record is in its
/// place when the id is its position. A file or record that is missing or malformed is logged once, and reads blank.
class TextFile final {
public:
    using Keys = std::span<const std::string_view>;
    /// One for each key asked for.
    using Texts = std::vector<std::string>;

    static TextFile load(const std::string& fileName) { return {fileName, Property::load(fileName)}; }
    TextFile(std::string fileName, const Result<Property>& contents);

    /// Blank, without complaint, when the record there has another id.
    Texts recordAt(int position, Keys keys) const;
    Texts lastRecordInPlace(Keys keys) const;
    Texts lastRecordWithId(int id, Keys keys) const;

private:
    int count() const { return static_cast<int>(records_.size()); }
    std::optional<int> idAt(int position) const;
    Texts read(int position, Keys keys) const;
    Texts blank(Keys keys, std::string_view fault) const;

    std::string fileName_;
    /// Empty when the file as a whole is of no use.
    std::vector<Property> records_;
};

} // namespace vortland
