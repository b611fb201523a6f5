/*
 * Holds all values in memory and writes the changed ones to a database at each commit. `setInt`
 * notes changed keys in `unsaved_`, and `commit` hands them to `save`, which clears them only once
 * the transaction has succeeded and then refreshes a second file, the last good copy. On
 * construction an existing database is read, and a damaged one is replaced from that copy. An
 * empty `file_` means that saving is off for the rest of the run.
 */
#include "engine/store/Store.h"

#include "engine/assets/Files.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/Database.h"

#include <unistd.h>

namespace vortland {
namespace {

namespace fs = std::filesystem;

bool isThere(const fs::path& file) {
    std::error_code unreadable;
    return fs::exists(file, unreadable);
}

/// Renames the file to the first free name of the form "<file>.damaged-N", and returns that.
Result<fs::path> setAside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        if (isThere(aside)) continue;
        std::error_code error;
        fs::rename(file, aside, error);
        if (error) return Fault{error.message()};
        // SQLite finds a journal by its database's name, so the two move together; left behind, it
        // could be applied to the new file. Often there is none, so an error here is ignored.
        fs::rename(file.string() + "-journal", aside.string() + "-journal", error);
        return aside;
    }
}

} // namespace

Store::Store(const fs::path& folder) : file_(folder / "store.sqlite"), goodCopy_(folder / "store.last-good.sqlite") {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || access(folder.c_str(), W_OK) != 0) {
        logProblem("{}: this folder cannot be written, so progress will not be saved", folder.string());
        // Already marked as failing, so `commit` does not report the same trouble again.
        failing_ = true;
    }
    if (isThere(file_)) open();
}

Store::~Store() {
    // Cuts short any wait after a failed write, since this is the last chance to save.
    framesUntilRetry_ = 0;
    commit();
}

void Store::open() {
    database_ = std::make_unique<Database>(file_);
    Result<NameMap<int>> values = database_->read();
    std::error_code unreadable;
    // A kill during the very first write leaves an empty file, and nothing to recover.
    const bool neverWritten = fs::is_empty(file_, unreadable) && !isThere(goodCopy_);
    if (values) {
        values_ = std::move(*values);
    } else if (!database_->isDamaged()) {
        logProblem("{}: {}; progress will not be loaded or saved this time", file_.string(), values.reason());
        // Stops saving, so that values built up from nothing do not replace stored ones that could
        // not be read. It comes after the log line, which still needs the name.
        file_.clear();
    } else if (!neverWritten) {
        recover(values.reason());
    }
}

void Store::recover(const std::string& damage) {
    // Closes the connection before its file is renamed.
    database_.reset();
    const Result<fs::path> aside = setAside(file_);
    Result<NameMap<int>> good = isThere(goodCopy_) ? Database(goodCopy_).read() : Fault{};
    logProblem("{} is damaged ({}); {}, and {}", file_.string(), damage,
               aside ? "it is kept as " + aside->filename().string() : "it is left alone and nothing will be saved",
               good ? "the last good copy is used" : "there is no good copy, so progress starts afresh");
    if (!aside) file_.clear();
    if (good) values_ = std::move(*good);
    // The new file starts empty, so every recovered value has to be written and not just later
    // changes.
    for (const auto& [key, value] : values_) unsaved_.insert(key);
    commit();
}

int Store::getInt(std::string_view key, int fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

void Store::setInt(std::string_view key, int value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key), value);
    // `try_emplace` leaves an existing value alone, so the exchange can compare old with new:
    // setting 5 over 5 causes no write.
    if (isNew || std::exchange(entry->second, value) != value) unsaved_.insert(entry->first);
}

void Store::commit() {
    // The counter runs down only while something waits to be saved. From 3, three calls return at
    // once and the fourth tries again.
    if (unsaved_.empty() || file_.empty() || framesUntilRetry_-- > 0) return;
    const Outcome saved = save();
    if (!saved && !failing_) logProblem("{}: not saved ({}); it will be tried again", file_.string(), saved.reason());
    if (saved && failing_) logNotice("{}: saved after all", file_.string());
    failing_ = !saved;
    framesUntilRetry_ = failing_ ? kFramesPerSecond : 0;
}

Outcome Store::save() {
    if (!database_) database_ = std::make_unique<Database>(file_);
    if (Outcome written = database_->write(unsaved_, values_); !written) {
        // The next try opens the file afresh, and `unsaved_` still holds every key.
        database_.reset();
        return written;
    }
    unsaved_.clear();

    const Result<std::string> contents = database_->contents();
    const Outcome copied = contents ? replaceFile(goodCopy_, *contents) : contents.fault();
    if (!copied) logProblem("{}: {}", goodCopy_.string(), copied.reason());
    // The values are already committed, so a failed copy is logged but does not count as a failed
    // save.
    return Done{};
}

} // namespace vortland
