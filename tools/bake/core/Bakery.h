#pragma once

// What every kind of source shares: the list of sources, the job list, the cache, the threads and the mistakes.
// A kind of source is one function that reads its sources and adds jobs; Kinds.cpp lists those functions.

#include "tools/bake/core/Cache.h"
#include "tools/bake/core/Source.h"

#include <map>
#include <mutex>
#include <set>

namespace vortland::bake {

struct Output {
    std::string path; ///< From the package root, such as "td/level0_paths.plist".
    Bytes bytes;
};
using Outputs = std::vector<Output>;

struct Job {
    Location source;
    std::string module;            ///< The folder of `tools/bake` whose code `make` runs.
    std::string recipe;            ///< Everything that the outputs depend on, their paths included.
    std::function<Outputs()> make; ///< Runs on any thread, and only if the cache has no result for this recipe.
};

struct Settings {
    std::filesystem::path content;
    std::filesystem::path cache;
    std::string only;
    unsigned threads = 1;
    bool showProgress = false;
};

class Bakery final {
public:
    explicit Bakery(const Settings& settings);

    const Cache& cache() const { return cache_; }

    /// Every source with this ending, wanted or not. They live as long as the bakery.
    std::vector<const Source*> sources(std::string_view ending) const;

    /// Calls `plan` for each wanted source with this ending outside the library, and notes its mistakes.
    void forEachSource(std::string_view ending, const std::function<void(const Source&)>& plan);

    /// Runs `task(0)` to `task(count - 1)` on all threads, notes their mistakes, and returns when all have ended.
    void inParallel(std::string_view activity, size_t count, const std::function<void(size_t)>& task);

    /// These two may be called from any thread.
    void add(Job job);
    void note(const std::exception& mistake);

    /// Runs the jobs and brings the package up to date. Only a whole, faultless bake removes stale files.
    void writePackage(const std::filesystem::path& package);

    const std::set<std::string>& mistakes() const { return mistakes_; }

private:
    Outputs outputsOf(const Job& job) const;
    void claim(const std::string& path, const Job& job);
    void updateInventory(const std::filesystem::path& package) const;

    Settings settings_;
    Cache cache_;
    std::vector<Source> sources_;
    std::mutex mutex_;
    std::vector<Job> jobs_;
    std::map<std::string, Location> makers_;
    std::set<std::string> mistakes_;
};

} // namespace vortland::bake
