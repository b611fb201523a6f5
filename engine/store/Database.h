#pragma once

#include "engine/core/Result.h"
#include "engine/core/Text.h"

#include <filesystem>
#include <set>

struct sqlite3;

namespace vortland {

/// The store's SQLite file.
class Database final {
public:
    explicit Database(const std::filesystem::path& file);
    Database(const Database&) = delete;
    ~Database();

    /// Checks the file, and reads every value that is a whole number.
    Result<NameMap<int>> read();
    /// Whether the last failure lay in the file's contents, and not in a lock, a right or a full disk.
    bool isDamaged() const { return damaged_; }
    /// Writes those keys in one transaction.
    Outcome write(const std::set<std::string>& keys, const NameMap<int>& values);
    /// A consistent copy of the whole file.
    Result<std::string> contents();

private:
    bool run(const char* sql);
    Fault failure();

    sqlite3* connection_ = nullptr;
    bool damaged_ = false;
};

} // namespace vortland
