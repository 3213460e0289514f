// Real-time behaviour of the worker's exchange.
#include "link_rig.h"

#include <gtest/gtest.h>

using namespace WorkerModes;

namespace {

// Real time: the four attempts of a silent exchange end about one second apart. The upper
// bound leaves room for a loaded machine.
TEST(WorkerRealTime, SilentExchangeAttemptsAreAboutOneSecondApart) {
    LinkRig rig({}, {}, LinkRig::RealTime);
    ASSERT_TRUE(rig.Start());
    rig.sim.SetMuted(true);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(rig.Run(_m_stat), _s_err);
    const qint64 took = timer.elapsed();
    EXPECT_GE(took, 4000);
    EXPECT_LT(took, 8000);
    // The emulator may take the last request in a moment after the worker gave up.
    EXPECT_TRUE(WaitFor([&] { return rig.sim.Requests().size() >= 4; }, std::chrono::seconds(2)));
    EXPECT_EQ(rig.sim.Requests().size(), 4) << rig.HandedAt().size() << " frames handed over";
}

} // namespace
