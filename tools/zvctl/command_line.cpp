/*
 * Argument handling shared by the zvctl commands. It parses each command's options and checks its
 * file-argument count, and it reads required option values and text files. The file key comes from
 * --key-file or else ZV_FILE_KEY and is checked against the program's key rules. The exit codes it
 * returns follow the command_line.h contract, and its output split between stdout and stderr keeps
 * report lines out of a file written to standard output.
 */
#include "command_line.h"

#include "exit_codes.h"
#include "files/key_store.h"
#include "safe_save/safe_save.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr const char* KeyFileOption = "key-file";
constexpr const char* KeyEnvironment = "ZV_FILE_KEY";

// The program holds only keys that pass its rules; any other would encrypt files that the
// program can never open.
int CheckedKey(const QString& text, const QString& source, QString& key) {
    // The key is assigned only for FileKeyFault::None; every fault prints its reason, prefixed by
    // where the key came from, and ends as a usage error.
    switch (CheckFileKeyText(text)) {
    case FileKeyFault::None:
        key = text;
        return ExitCode::Done;
    case FileKeyFault::Empty:
        PrintError(source + QStringLiteral(": ") +
                   QStringLiteral("the file key is empty; give no key for files "
                                  "without encryption"));
        break;
    case FileKeyFault::Untrimmed:
        PrintError(source + QStringLiteral(": ") +
                   QStringLiteral("the file key begins or ends with a blank, a "
                                  "control character or a second line break"));
        break;
    case FileKeyFault::TooLong:
        PrintError(
            source + QStringLiteral(": ") +
            QStringLiteral("the file key is longer than %1 characters").arg(FileKeyMaxChars));
        break;
    }
    return ExitCode::Usage;
}

} // namespace

// Errors go to stderr in the local 8-bit encoding with a "zvctl: " prefix, while PrintLine writes
// UTF-8 to stdout.
void PrintError(const QString& text) {
    std::fprintf(stderr, "zvctl: %s\n", text.toLocal8Bit().constData());
}

void PrintLine(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// A target that opens as descriptor 1 is standard output, so the report goes to stderr instead.
void PrintReport(const QString& target, const QString& text) {
    if (OpenDescriptorNamed(target) == 1)
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    else
        PrintLine(text);
}

bool ParseCommandArgs(QCommandLineParser& parser, const QString& command, const QStringList& args,
                      int positionals) {
    // QCommandLineParser treats the first element as the program name, so "zvctl" is prepended to
    // the command's own arguments.
    if (!parser.parse(QStringList{QStringLiteral("zvctl")} + args)) {
        PrintError(command + QStringLiteral(": ") + parser.errorText());
        return false;
    }
    // A count of -1 skips this check.
    if (positionals >= 0 && parser.positionalArguments().size() != positionals) {
        PrintError(command + QStringLiteral(": expected %1 file argument(s)").arg(positionals));
        return false;
    }
    return true;
}

std::optional<QString> RequiredValue(const QCommandLineParser& parser, const QString& option) {
    const QString value = parser.value(option);
    // An option given with an empty value counts as missing too.
    if (value.isEmpty()) {
        PrintError(QStringLiteral("missing --%1").arg(option));
        return std::nullopt;
    }
    return value;
}

void AddKeyFileOption(QCommandLineParser& parser) {
    parser.addOption({QString::fromLatin1(KeyFileOption),
                      QStringLiteral("File holding the project file key."),
                      QStringLiteral("path")});
}

std::optional<QString> ReadTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        PrintError(QStringLiteral("cannot read %1").arg(path));
        return std::nullopt;
    }
    // One "\n" and then one "\r" are removed, so a final "\r\n" goes as a single break; anything
    // further is left for the key check.
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

int ReadFileKey(const QString& path, QString& key) {
    const auto text = ReadTextFile(path);
    if (!text)
        return ExitCode::FileFailure;
    return CheckedKey(*text, path, key);
}

int FileKeyFrom(const QCommandLineParser& parser, QString& key) {
    // Cleared first so that key is empty on every path that does not set it, including the
    // plain-files case that returns Done.
    key.clear();
    // --key-file wins over the environment.
    if (parser.isSet(QString::fromLatin1(KeyFileOption)))
        return ReadFileKey(parser.value(QString::fromLatin1(KeyFileOption)), key);
    // A variable that is set but empty still goes through CheckedKey and is refused as Empty, not
    // taken as "no key".
    if (qEnvironmentVariableIsSet(KeyEnvironment))
        return CheckedKey(qEnvironmentVariable(KeyEnvironment), QString::fromLatin1(KeyEnvironment),
                          key);
    return ExitCode::Done;
}
