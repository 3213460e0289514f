#pragma once

#include "files/record_list.h"
#include "zvsim/sim_state.h"

#include <gtest/gtest.h>

// A project file at `path` holding the configuration, status and remotes of `state`.
inline QString SaveSimProject(const QString& path, const SimState& state) {
    const int count = int(state.remotes.size());
    QByteArray counted(2, '\0');
    counted[0] = char(count >> 8);
    counted[1] = char(count & 0xFF);
    DtList list{state.config, state.status, counted};
    for (const auto& entry : state.remotes)
        list.append(entry.second);
    EXPECT_TRUE(SaveDtList(list, path, QString()));
    return path;
}
