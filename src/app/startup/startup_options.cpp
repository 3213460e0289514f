#include "startup_options.h"

#include "comm64.h"
#include "startup_constants.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString PortOption = QStringLiteral("--port");

} // namespace

StartupOptions ParseStartupOptions(const QStringList& arguments) {
    StartupOptions options;
    options.serviceMode = arguments.value(0) == QLatin1String(Startup::ServiceSwitch);
    const int port = arguments.indexOf(PortOption);
    if (port >= 0 && port + 1 < arguments.size())
        options.portOverride = TComm64::PortNameOf(arguments[port + 1]);
    return options;
}

void AnswerInformationOptions(const QCoreApplication& app) {
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    parser.addVersionOption(); // listed in the help; main() answers it before any window exists
    parser.addOption(
        {PortOption.mid(2),
         QCoreApplication::translate("TFORM1", "Port szeregowy tylko dla tego uruchomienia.",
                                     "CommandLine.port"),
         QCoreApplication::translate("TFORM1", "NAZWA", "CommandLine.portValue")});
    parser.addPositionalArgument(
        QLatin1String(Startup::ServiceSwitch),
        QCoreApplication::translate("TFORM1", "Widoki serwisowe (tylko jako pierwszy argument).",
                                    "CommandLine.serw"));
    parser.parse(app.arguments()); // the program's own rules above decide everything else
    if (parser.isSet(help))
        parser.showHelp(0);
}
