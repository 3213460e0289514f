#include "command_line.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr const char* KeyFileOption = "key-file";
constexpr const char* KeyEnvironment = "ZV_FILE_KEY";

} // namespace

void PrintError(const QString& text) {
    std::fprintf(stderr, "zvctl: %s\n", text.toLocal8Bit().constData());
}

void PrintLine(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

bool ParseCommandArgs(QCommandLineParser& parser, const QString& command, const QStringList& args,
                      int positionals) {
    if (!parser.parse(QStringList{QStringLiteral("zvctl")} + args)) {
        PrintError(command + QStringLiteral(": ") + parser.errorText());
        return false;
    }
    if (parser.positionalArguments().size() != positionals) {
        PrintError(command + QStringLiteral(": expected %1 file argument(s)").arg(positionals));
        return false;
    }
    return true;
}

std::optional<QString> RequiredValue(const QCommandLineParser& parser, const QString& option) {
    const QString value = parser.value(option);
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

std::optional<QString> ReadKeyFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        PrintError(QStringLiteral("cannot read key file %1").arg(path));
        return std::nullopt;
    }
    QString key = QString::fromUtf8(file.readAll());
    if (key.endsWith(QLatin1Char('\n')))
        key.chop(1);
    if (key.endsWith(QLatin1Char('\r')))
        key.chop(1);
    return key;
}

std::optional<QString> FileKeyFrom(const QCommandLineParser& parser) {
    if (parser.isSet(QString::fromLatin1(KeyFileOption)))
        return ReadKeyFile(parser.value(QString::fromLatin1(KeyFileOption)));
    return qEnvironmentVariable(KeyEnvironment);
}
