// Saved progress: whole numbers by key, in `store.sqlite`. Reads come from memory, and all the writes of one frame
// are committed together, so a kill at any moment never leaves half of them.
#pragma once

#include "engine/core/Result.h"
#include "engine/core/Text.h"

#include <filesystem>
#include <memory>
#include <set>

namespace vortland {

class Database;

class Store final {
public:
    /// A damaged file is set aside and the last good copy used. Where nothing can be saved it says so and works on.
    explicit Store(const std::filesystem::path& folder);
    Store(const Store&) = delete;
    ~Store();

    /// `fallback` when the key is absent or holds anything but a whole number.
    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    bool getBool(std::string_view key, bool fallback = false) const { return getInt(key, fallback) != 0; }
    void setBool(std::string_view key, bool value) { setInt(key, value); }

    /// The engine calls it after every frame. A write that failed is tried again a second later.
    void commit();

private:
    void open();
    void recover(const std::string& damage);
    Outcome save();

    std::filesystem::path file_;
    std::filesystem::path goodCopy_;
    std::unique_ptr<Database> database_;
    NameMap<int> values_;
    std::set<std::string> unsaved_;
    int framesUntilRetry_ = 0;
    bool failing_ = false;
};

Store& store();

} // namespace vortland
