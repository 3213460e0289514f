#pragma once

#include "files/cipher.h"
#include "files/project_file.h"
#include "search/project_facts.h"

// Whether the search reads the file as the window opens it: the same answer, configuration
// name and remote records.
inline bool ReadAsTheWindowOpens(const QString& path, const QString& key) {
    DtCipher cipher(key);
    const auto facts = ReadProjectFacts(path, cipher);
    TCfgClass cfg;
    TStatClass status;
    PltList remotes;
    const bool opened = LoadProject(path, key, cfg, status, remotes);
    if (opened != (facts->state == ProjectFacts::State::Opened) ||
        remotes.size() != facts->RemoteCount() || cfg.nazwa().trimmed() != facts->controllerName)
        return false;
    for (int i = 0; i < remotes.size(); ++i)
        if (remotes[i].GetData().left(TpilotClass::RecordSize) !=
            QByteArray(facts->Remote(i), TpilotClass::RecordSize))
            return false;
    return true;
}
