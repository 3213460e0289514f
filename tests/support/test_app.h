#pragma once

#include <QCoreApplication>

// The one application object of a test process (QCoreApplication, QGuiApplication or
// QApplication), made on first use and never destroyed: a static one would be torn down
// after Qt's own statics at exit. One made earlier, of the kind asked for, is taken as it is.
template <typename App = QCoreApplication> App& TestApp() {
    static int argc = 1;
    static char name[] = "dezozi_test";
    static char* argv[] = {name, nullptr};
    static App* app = QCoreApplication::instance()
                          ? qobject_cast<App*>(QCoreApplication::instance())
                          : new App(argc, argv);
    return *app;
}
