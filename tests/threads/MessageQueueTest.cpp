// Built with ThreadSanitizer, which cannot share a program with the other sanitizers, and so on its own.
#include "Classes/icecream/bridges/MessageQueue.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

namespace vortland {
namespace {

TEST(MessageQueue, LosesAndReordersNothingWhileTwoThreadsPushAndOneDrains) {
    constexpr int kEach = 5000;
    MessageQueue queue;
    const auto send = [&queue](kMessage kind) {
        for (int i = 0; i < kEach; ++i) queue.push({kind, std::to_string(i)});
    };
    const std::jthread camera(send, kPictureCaptured);
    const std::jthread album(send, kAlbumResult);

    std::array<int, 2> received{};
    while (received != std::array{kEach, kEach}) {
        for (const auto& [kind, path] : queue.takeAll()) ASSERT_EQ(path, std::to_string(received[kind]++));
    }
    EXPECT_TRUE(queue.takeAll().empty());
}

} // namespace
} // namespace vortland
