#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// What the add-remotes dialog asks of the remote list while it is open.
struct NewRemoteCallbacks {
    // Position of the remote with this serial number in the list; 1024 when none, 0xFFFF
    // for 0.
    std::function<uint16_t(uint32_t sn)> IsUniqueSN;
    // Takes the latest learn notice: the controller position (left as it was without a
    // notice) and the serial number (0 without one); count is the number of remotes.
    std::function<void(uint16_t& index, uint32_t& sn, uint16_t& count)> Get_IDX_SN;
    // Adds a remote with the pattern's keys; an empty name gives "Pilot" and the number.
    std::function<void(uint32_t sn, const QString& name)> SetNewPlt;
};
