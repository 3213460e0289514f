#pragma once

#include "link/link_session.h"
#include "zvsim/sim_server.h"

// Nothing is in flight between a link and the emulator: every byte the workers handed
// over was read by the emulator, which holds nothing to answer or send, and every byte it
// sent reached the receive buffer. A line that went away carries nothing more. Tying a
// wait clock to this (`WaitClock::lineQuiet`) means a reply on its way never arrives late
// in clock time, however slowly the machine runs.
inline bool LineQuiet(const SimServer& sim, const LinkSession& link) {
    const SimServer::Traffic line = sim.LineTraffic();
    return !line.plugged ||
           (!line.busy && line.read == link.BytesHanded() && line.written == link.rxl.Received());
}
