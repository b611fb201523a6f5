#pragma once

#include "tools/bake/core/Files.h"

#include <functional>

namespace vortland::bake {

/// Forty hexadecimal digits that stand for the bytes.
std::string digestOf(std::string_view bytes);

/// A digest of the sources in the folder `tools/bake/<module>`, so that editing a module remakes only what it made.
std::string_view revisionOf(std::string_view module);

/// The key of what `module` makes from `recipe`, which holds everything else that the result depends on.
std::string keyOf(std::string_view module, std::string_view recipe);

/// Results of earlier bakes. Any number of threads and bakers may share one folder, and it is safe to delete.
class Cache final {
public:
    explicit Cache(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::optional<Bytes> find(const std::string& key) const;
    void store(const std::string& key, std::string_view bytes) const;
    Bytes findOrMake(const std::string& key, const std::function<Bytes()>& make) const;

private:
    std::filesystem::path pathOf(const std::string& key) const { return folder_ / key.substr(0, 2) / key.substr(2); }

    std::filesystem::path folder_;
};

} // namespace vortland::bake
