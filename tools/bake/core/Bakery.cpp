/*
 * Runs a bake from sources to package. The constructor reads the sources, forEachSource lets
 * planning functions add jobs, and writePackage runs those jobs on several threads, taking outputs
 * from the cache where it can. One mutex guards jobs, makers and mistakes against the threads.
 * Planning must be over before writePackage starts, since it walks the job list without the lock.
 */
#include "tools/bake/core/Bakery.h"

#include <atomic>
#include <thread>

namespace vortland::bake {
namespace {

/// Lists what the baker has written in a package, so that it never removes anything else.
constexpr std::string_view kInventory = ".baked";

/// A job's cache entry holds a digest and a path for each output, one to a line. The bytes are stored under
/// their own digest, so a sheet's unchanged pages are kept only once.
std::optional<Outputs> recall(const Cache& cache, const std::string& key) {
    const auto entry = cache.find(key);
    if (!entry) return std::nullopt;
    Outputs outputs;
    for (const std::string& line : split(*entry, "\n")) {
        // Cuts at the first space, and a digest has none, so the path itself may contain spaces.
        const size_t space = line.find(' ');
        auto bytes = cache.find(line.substr(0, space));
        // One lost output spoils the whole entry, so the job runs again and stores them all anew.
        if (!bytes) return std::nullopt;
        outputs.push_back({line.substr(space + 1), std::move(*bytes)});
    }
    return outputs;
}

// Stores the entry after the outputs it lists, so that another baker that finds the entry finds
// them too.
void remember(const Cache& cache, const std::string& key, const Outputs& outputs) {
    std::string entry;
    for (const Output& output : outputs) {
        const std::string digest = digestOf(output.bytes);
        cache.store(digest, output.bytes);
        entry += fmt::format("{} {}\n", digest, output.path);
    }
    cache.store(key, entry);
}

// Normalises because `..` can hide in the middle: `td/../../x` becomes `../x` and is refused. The
// file name test comes first and stops an empty path, which has no first part to look at.
bool staysInside(const std::filesystem::path& path) {
    return path.has_filename() && path.is_relative() && *path.lexically_normal().begin() != "..";
}

} // namespace

Bakery::Bakery(const Settings& settings)
    : settings_(settings), cache_(settings.cache), sources_(readSources(settings.content, settings.only)) {}

std::vector<const Source*> Bakery::sources(std::string_view ending) const {
    std::vector<const Source*> found;
    for (const Source& source : sources_) {
        if (source.name.ends_with(ending)) found.push_back(&source);
    }
    return found;
}

void Bakery::forEachSource(std::string_view ending, const std::function<void(const Source&)>& plan) {
    for (const Source* source : sources(ending)) {
        if (!source->wanted || source->packageFolder().empty()) continue;
        // A mistake ends the plan for this source alone; jobs that it had already added stay in
        // the list.
        try {
            plan(*source);
        } catch (const Mistake& mistake) {
            note(mistake);
        }
    }
}

void Bakery::inParallel(std::string_view activity, size_t count, const std::function<void(size_t)>& task) {
    std::atomic<size_t> next = 0;
    size_t done = 0;
    const auto work = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                task(index);
            } catch (const std::exception& mistake) {
                // Takes the mutex itself, so it has to come before the lock below, which is not
                // recursive.
                note(mistake);
            }
            if (!settings_.showProgress) continue;
            const std::scoped_lock lock(mutex_);
            fmt::print(stderr, "\r\033[K");
            if (++done < count) fmt::print(stderr, "{} {}/{}", activity, done, count);
        }
    };
    // The calling thread works too: 8 threads and 3 tasks start two others. Declared last, so that
    // its destructor joins them before the counter and the lambda that they use are gone.
    std::vector<std::jthread> others;
    while (others.size() + 1 < std::min<size_t>(settings_.threads, count)) others.emplace_back(work);
    work();
}

void Bakery::add(Job job) {
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
}

void Bakery::note(const std::exception& mistake) {
    const std::scoped_lock lock(mutex_);
    mistakes_.insert(mistake.what());
}

void Bakery::writePackage(const std::filesystem::path& package) {
    inParallel("Baking", jobs_.size(), [&](size_t index) {
        for (const Output& output : outputsOf(jobs_[index])) {
            // Claims before writing, so a path that is taken or lies outside the package ends the
            // job with that file untouched.
            claim(output.path, jobs_[index]);
            if (readFile(package / output.path) != output.bytes) writeFile(package / output.path, output.bytes);
        }
    });
    updateInventory(package);
}

Outputs Bakery::outputsOf(const Job& job) const {
    const std::string key = keyOf(job.module, job.recipe);
    if (auto outputs = recall(cache_, key)) return std::move(*outputs);
    // If this throws, nothing is remembered, and the next bake meets the mistake again.
    Outputs outputs = job.make();
    remember(cache_, key, outputs);
    return outputs;
}

void Bakery::claim(const std::string& path, const Job& job) {
    if (!staysInside(path)) throw Mistake(job.source, "'{}' is not a file inside the package", path);
    const std::scoped_lock lock(mutex_);
    const auto [maker, isNew] = makers_.try_emplace(path, job.source);
    if (!isNew) throw Mistake(job.source, "'{}' is also made by {}:{}", path, maker->second.file, maker->second.line);
}

void Bakery::updateInventory(const std::filesystem::path& package) const {
    const bool isComplete = settings_.only.empty() && mistakes_.empty();
    std::string inventory;
    for (const auto& [path, maker] : makers_) inventory += path + '\n';
    for (const std::string& path : split(readFile(package / kInventory).value_or(""), "\n")) {
        if (makers_.contains(path) || !staysInside(path)) continue;
        // If the old list holds a and b and this bake made a, a complete bake removes b. A partial
        // one keeps b listed, so that a later bake can still remove it.
        if (isComplete) {
            std::filesystem::remove(package / path);
        } else {
            inventory += path + '\n';
        }
    }
    writeFile(package / kInventory, inventory);
}

} // namespace vortland::bake
