#include "receive_buffer.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

TEST(ReceiveBuffer, KeepsNewest512Bytes) {
    RxBuffer rxl;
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

TEST(ReceiveBuffer, WaiterWakesWhenBytesArrive) {
    RxBuffer rxl;
    const uint64_t seen = rxl.Generation();
    EXPECT_FALSE(rxl.WaitForAppend(seen, std::chrono::milliseconds(1)));
    std::thread writer([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        rxl.Append("x");
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(rxl.WaitForAppend(seen, std::chrono::seconds(10)));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    writer.join();
    EXPECT_TRUE(rxl.WaitForAppend(seen, std::chrono::milliseconds(0)))
        << "an earlier append counts";
}

} // namespace
