#pragma once

#include "model/project_diff.h"

#include <QJsonObject>
#include <QStringList>

// zvctl's forms of a comparison: counts first, then one line or object per change.
QJsonObject ComparisonJson(const ProjectDiff::Comparison& comparison);
QStringList ComparisonLines(const ProjectDiff::Comparison& comparison);
