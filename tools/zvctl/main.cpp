/*
 * Entry point of zvctl: it builds the Qt application the chosen command needs, joins the file,
 * search and link command tables into one list, and dispatches on the first argument. The
 * arguments first pass through MoveLeadingPort. After that, an empty list, --version, a known
 * command name and anything else are handled in that order. A command's run gets the remaining
 * arguments, and its return value becomes the exit code.
 */
#include "command_line.h"
#include "command_table.h"
#include "exit_codes.h"
#include "files/settings_store.h"
#include "safe_save/safe_save.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

void PrintUsage(const QList<ZvCommand>& commands) {
    std::fputs("usage: zvctl COMMAND ...   (or zvctl --version)\n"
               "The file key comes from --key-file PATH or the environment variable ZV_FILE_KEY.\n",
               stderr);
    for (const ZvCommand& command : commands)
        std::fprintf(stderr, "  zvctl %s\n", command.synopsis.toLocal8Bit().constData());
}

// Painting a PDF needs fonts, which only a GUI application has; the offscreen platform needs
// no display.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv) {
    // Only the raw argv[1] is checked, because the application type must be chosen before Qt is
    // constructed and parses anything.
    if (argc > 1 && std::strcmp(argv[1], "export-pdf") == 0) {
        // A platform the user has already set is kept; only an unset or empty variable is
        // replaced.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeSignal();
    const std::unique_ptr<QCoreApplication> app = MakeApplication(argc, argv);
    // Installed in the program's folder: its backups, searches and settings are the program's.
    ShareProgramStore();
    const QList<ZvCommand> commands = FileCommands() + SearchCommands() + LinkCommands();
    // mid(1) drops the program path, so the first element is the command name.
    QStringList args = app->arguments().mid(1);
    MoveLeadingPort(args);
    if (args.isEmpty()) {
        PrintUsage(commands);
        return ExitCode::Usage;
    }
    const QString name = args.takeFirst();
    if (name == QLatin1String("--version")) {
        std::printf("zvctl %s\n", DEZOZI_VERSION);
        return ExitCode::Done;
    }
    for (const ZvCommand& command : commands)
        if (command.name == name)
            return command.run(args);
    // Help and --help print only the usage, while an unknown name is reported first; both end with
    // the usage exit code.
    if (name != QLatin1String("help") && name != QLatin1String("--help"))
        PrintError(QStringLiteral("unknown command %1").arg(name));
    PrintUsage(commands);
    return ExitCode::Usage;
}
