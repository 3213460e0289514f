/*
 * Fuzz entry that feeds the same arbitrary bytes to the remote, status and configuration records,
 * calls their readers and text forms, then runs the password and masking helpers. Results are
 * discarded, so only crashes or sanitizer findings count. Key numbers from -1 to 8 and modes from
 * 0 to 5 also reach past the valid ends.
 */
#include "device/config_record.h"
#include "device/hex_dump.h"
#include "device/remote_record.h"
#include "device/status_record.h"

#include <cstddef>
#include <cstdint>

// Every record constructor and reader over arbitrary bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    TpilotClass remote(bytes);
    (void)remote.nazwa();
    (void)remote.StrData();
    for (int k = -1; k <= 8; ++k)
        (void)remote.GetKeyStr(k);
    TStatClass status;
    status.SetData(bytes, true);
    (void)status.ZVsn();
    (void)status.verdate();
    (void)status.LastIDX();
    for (int o = 0; o <= 5; ++o)
        (void)status.Trybstr(o);
    TCfgClass config;
    config.SetData(bytes);
    (void)config.nazwa();
    (void)config.haslo();
    (void)TCfgClass::haslo_buf(bytes);
    (void)MaskedRecordHex(bytes);
    return 0;
}
