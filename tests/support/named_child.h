#pragma once

#include <QObject>
#include <QString>
#include <gtest/gtest.h>

// A window's control found by its objectName, as other code reaches it; a missing control
// fails the test that asked for it.
template <class T> T* Named(const QObject* owner, const char* name) {
    T* child = owner->findChild<T*>(QLatin1String(name));
    if (!child)
        ADD_FAILURE() << "no control named " << name;
    return child;
}
