/*
 * Checks RxBuffer, the receive buffer that a port thread appends to and a frame reader takes from.
 * It keeps only the newest 512 bytes, and WaitForSize blocks until the given number of bytes is
 * present or the timeout passes.
 */
#include "device/receive_buffer.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(ReceiveBuffer, KeepsNewest512Bytes) {
    RxBuffer rxl;
    // 500 + 20 = 520 bytes, so the oldest 8 go, leaving 492 'a' followed by the 20 new bytes
    // ending in 'z'.
    QByteArray first(500, 'a');
    rxl.Append(first);
    QByteArray second(20, 'b');
    second[19] = 'z';
    rxl.Append(second);
    const QByteArray bytes = rxl.Snapshot();
    ASSERT_EQ(bytes.size(), 512);
    EXPECT_EQ(bytes.left(492), QByteArray(492, 'a'));
    EXPECT_EQ(bytes.back(), 'z');
    rxl.Clear();
    EXPECT_EQ(rxl.Size(), 0);
}

TEST(ReceiveBuffer, WaiterReturnsOnceTheBytesItWaitsForAreIn) {
    using namespace std::chrono_literals;
    RxBuffer rxl;
    rxl.Append("ab");
    EXPECT_TRUE(rxl.WaitForSize(2, 0ms)) << "bytes already in count";
    EXPECT_FALSE(rxl.WaitForSize(5, 1ms));
    // The writer thread adds the missing bytes in two steps, and the wait returns with the fifth
    // byte, long before its 10 s limit.
    std::thread writer([&] {
        std::this_thread::sleep_for(5ms);
        rxl.Append("c");
        std::this_thread::sleep_for(5ms);
        rxl.Append("de");
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(rxl.WaitForSize(5, 10s));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    EXPECT_EQ(rxl.Size(), 5);
    writer.join();
}

} // namespace
