/*
 * Formats link trace lines for the diagnostic log, skipping the time stamp and formatting while
 * that log is disabled.
 */
#include "link_log.h"

#include "device/hex_dump.h"
#include "log/diagnostic_log.h"

namespace LinkLog {

void Stamped(const QString& line) {
    if (DiagLog::Enabled())
        DiagLog::Log(LogTimeStamp() + line);
}

void Plain(const QString& line) {
    DiagLog::Log(line);
}

void WrongCode(char got, char wanted) {
    if (DiagLog::Enabled())
        Stamped(QString::asprintf("Rx %2X, waiting for %2X", unsigned(uint8_t(got)),
                                  unsigned(uint8_t(wanted))));
}

} // namespace LinkLog
