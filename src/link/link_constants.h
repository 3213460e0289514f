#pragma once

#include <chrono>

// Fixed times and sizes of the serial link, in one place.
namespace LinkConst {
using std::chrono::milliseconds;

constexpr milliseconds MinExchangeTimeout{200};
// An exchange gives up once this many time-outs have passed since its first attempt.
constexpr double ExchangeWindowFactor = 3.5;
constexpr milliseconds ReplyPoll{20};
// After an attempt that got no answer in time, the line counts as quiet again once no byte
// has come for longer than the longest reply takes at 19200 baud (47 bytes, 25 ms), so a
// reply the port reader holds back until it is whole never passes for silence; a line that
// keeps talking is waited for no longer than the limit.
constexpr milliseconds LineQuiet{40};
constexpr milliseconds LineQuietLimit{150};
constexpr milliseconds IdlePoll{25};
constexpr milliseconds SimpleTimeout{1000};
constexpr milliseconds SimpleRetryWindow{3000};
constexpr milliseconds ListReadTimeout{1000};
constexpr milliseconds ListWriteTimeout{2000};
// List operations keep repeating a failed exchange for this long after the last success.
constexpr milliseconds ListRetryWindow{5000};
constexpr milliseconds ListEndPause{300};
constexpr milliseconds LearnSilence{5000};
// About what one record exchange of a list write or read costs on the wire at 19200 baud:
// what the changes page quotes for a write.
constexpr milliseconds RecordOnTheLine{25};
constexpr int BitBlocks = 4;
constexpr int LvFirstBlock = 4;
constexpr int BitBlockReplySize = 34;
constexpr int RemoteReplySize = 31;
constexpr int DefaultListSize = 1024;
constexpr int BaudDefault = 19200;

// Tagged entries of the exchange slots.
constexpr char BitListTag = char(0x80);
constexpr char RecordTag = 0x1E;

inline const char* Separator() {
    return "=====================================";
}
} // namespace LinkConst
