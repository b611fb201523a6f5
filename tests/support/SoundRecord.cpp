/*
 * Stands in for the audio device: calls that the engine makes on its SoundOutput turn into changes
 * of a SoundRecord, and nothing is played. Starts are only counted up, while loops and music
 * follow their stops and pauses. The recorder writes through a reference, so the record must
 * outlive it.
 */
#include "tests/support/SoundRecord.h"

namespace vortland {
namespace {

class Recorder final : public SoundOutput {
public:
    explicit Recorder(SoundRecord& record) : record_(record) {}

private:
    void playEffect(SoundId id, const std::filesystem::path& file, bool loop, float) override {
        ++record_.started[file.native()];
        if (loop) record_.loops[id] = {file};
    }

    void setEffectPaused(SoundId id, bool paused) override {
        // Without the check, resuming a one-shot or stopped effect would make operator[] insert a
        // loop that looping() then reports.
        if (record_.loops.contains(id)) record_.loops[id].paused = paused;
    }

    void stopEffect(SoundId id) override { record_.loops.erase(id); }

    Outcome playMusic(const std::filesystem::path& file, bool) override {
        record_.music = file;
        record_.musicPaused = false;
        ++record_.musicStarts;
        return Done{};
    }

    void setMusicPaused(bool paused) override { record_.musicPaused = paused; }
    void stopMusic() override { record_.music.clear(); }

    SoundRecord& record_;
};

} // namespace

int SoundRecord::count(std::string_view name) const {
    int total = 0;
    // Files that share the ending are added up.
    for (const auto& [file, times] : started) total += file.ends_with(name) ? times : 0;
    return total;
}

std::vector<std::string> SoundRecord::looping() const {
    std::vector<std::string> files;
    for (const auto& [id, loop] : loops) {
        if (!loop.paused) files.push_back(loop.file);
    }
    return files;
}

std::unique_ptr<SoundOutput> SoundRecord::recorder() {
    return std::make_unique<Recorder>(*this);
}

} // namespace vortland
