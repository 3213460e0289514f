#pragma once

#include <QString>

// The access password and file key in force for this run (Upss, Fpss).
struct AccessKeys {
    QString Upss;
    QString Fpss;
};
