#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace vortland {

enum kMessage { kPictureCaptured = 0, kAlbumResult = 1 };

/// The one piece of data that Java's threads and the game thread share. Each message carries its own path, so that
/// a second picture cannot overwrite the first while that waits.
class MessageQueue final {
public:
    struct Message {
        kMessage kind;
        std::string path;
    };

    void push(Message message) {
        const std::lock_guard lock(mutex_);
        messages_.push_back(std::move(message));
    }

    /// In order of arrival.
    std::vector<Message> takeAll() {
        const std::lock_guard lock(mutex_);
        return std::exchange(messages_, {});
    }

private:
    std::mutex mutex_;
    std::vector<Message> messages_;
};

} // namespace vortland
