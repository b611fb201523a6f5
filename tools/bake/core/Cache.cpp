/*
 * Keeps results in files named by digest, the first two digits being the folder, and leaves
 * whole-file replacement to writeFile.
 */
#include "tools/bake/core/Cache.h"

#include <glib.h>

#include <memory>

namespace vortland::bake {

std::string digestOf(std::string_view bytes) {
    const std::unique_ptr<char, decltype(&g_free)> digits(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return digits.get();
}

std::string keyOf(std::string_view module, std::string_view recipe) {
    // Digesting the recipe first gives it a fixed length, so recipe and revision cannot run into
    // each other.
    return digestOf(digestOf(recipe).append(revisionOf(module)));
}

std::optional<Bytes> Cache::find(const std::string& key) const {
    // A power cut can leave an entry that was renamed into place but never filled.
    auto bytes = readFile(pathOf(key));
    // A result that really is empty therefore counts as missing too, and is made anew each time.
    return bytes && bytes->empty() ? std::nullopt : std::move(bytes);
}

void Cache::store(const std::string& key, std::string_view bytes) const {
    writeFile(pathOf(key), bytes);
}

Bytes Cache::findOrMake(const std::string& key, const std::function<Bytes()>& make) const {
    if (auto bytes = find(key)) return std::move(*bytes);
    Bytes bytes = make();
    store(key, bytes);
    return bytes;
}

} // namespace vortland::bake
