// Any byte stream on the line: the emulator cuts frames out of it and answers each.
#include "device/frame.h"
#include "zvsim/sim_controller.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QByteArray line(reinterpret_cast<const char*>(data), int(size));
    SimController sim;
    QByteArray request;
    while (TakeFrameFrom(line, request, false))
        for (const QByteArray& reply : sim.Answer(request))
            if (reply.isEmpty() || reply[0] != request[0])
                __builtin_trap();
    return 0;
}
