/*
 * Reads the command line, where --port counts only after the service switch. Without "/serw"
 * first, the default options come back untouched.
 */
#include "startup_options.h"

#include "comm64.h"
#include "startup_constants.h"

StartupOptions ParseStartupOptions(const QStringList& arguments) {
    StartupOptions options;
    if (arguments.value(0) != QLatin1String(Startup::ServiceSwitch))
        return options;
    options.serviceMode = true;
    // The search starts after the switch. A "--port" in last place has no value and is ignored.
    const int port = arguments.indexOf(QStringLiteral("--port"), 1);
    if (port > 0 && port + 1 < arguments.size())
        options.portOverride = TComm64::PortNameOf(arguments[port + 1]);
    return options;
}
