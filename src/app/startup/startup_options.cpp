/*
 * Reads and rebuilds the program's command line. ParseStartupOptions takes the service switch, the
 * port, the project and the connect flag from a plain argument list. ResumeArguments writes the
 * list a restart uses, with the current place in place of the values given at start.
 * AnswerInformationOptions lets Qt's parser print help, with the port option and the service
 * switch listed.
 */
#include "startup_options.h"

#include "link/comm64.h"
#include "startup_constants.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString PortOption = QStringLiteral("--port");
const QString ProjectOption = QStringLiteral("--project");
const QString ConnectOption = QStringLiteral("--connect");

// The value after an option, empty when the option or its value is missing.
QString ValueOf(const QStringList& arguments, const QString& option) {
    const int at = arguments.indexOf(option);
    // Only the first occurrence counts. For {"--port", "X"} the value is "X"; a trailing "--port"
    // with nothing after it gives empty.
    return at >= 0 && at + 1 < arguments.size() ? arguments[at + 1] : QString();
}

} // namespace

StartupOptions ParseStartupOptions(const QStringList& arguments) {
    StartupOptions options;
    options.serviceMode = arguments.value(0) == QLatin1String(Startup::ServiceSwitch);
    const QString port = ValueOf(arguments, PortOption);
    if (!port.isEmpty())
        options.portOverride = TComm64::PortNameOf(port);
    options.project = ValueOf(arguments, ProjectOption);
    options.connect = arguments.contains(ConnectOption);
    return options;
}

QStringList ResumeArguments(const QStringList& arguments, const ResumePlace& place) {
    QStringList kept;
    // Example: {"/serw", "--port", "A", "--connect"} with a place of port "B" and connected
    // becomes {"/serw", "--port", "B", "--connect"}. Only option pairs and the flag are dropped,
    // so the service switch keeps its first position.
    for (int i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == PortOption || arguments[i] == ProjectOption)
            ++i; // and its value
        else if (arguments[i] != ConnectOption)
            kept.append(arguments[i]);
    }
    if (!place.port.isEmpty())
        kept << PortOption << place.port;
    if (!place.project.isEmpty())
        kept << ProjectOption << place.project;
    if (place.connected)
        kept << ConnectOption;
    return kept;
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
    // parse rather than process: unknown options such as --project make parse return false instead
    // of ending the program with an error.
    parser.parse(app.arguments()); // the program's own rules above decide everything else
    // showHelp prints the text and ends the process with exit code 0.
    if (parser.isSet(help))
        parser.showHelp(0);
}
