#include "device/frame.h"
#include "device/hex_dump.h"
#include "device/receive_buffer.h"

#include <cstddef>
#include <cstdint>

// Arbitrary byte streams, fed in chunks whose sizes come from the input itself.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RxBuffer rxl;
    size_t pos = 0;
    while (pos < size) {
        const size_t chunk = 1 + data[pos] % 64;
        const size_t take = std::min(chunk, size - pos);
        rxl.Append(QByteArray(reinterpret_cast<const char*>(data + pos), int(take)));
        pos += take;
        QByteArray frame;
        while (TakeFrame(rxl, frame, true))
            (void)MaskedHex(frame);
    }
    (void)MaskedHex(rxl.Snapshot());
    return 0;
}
