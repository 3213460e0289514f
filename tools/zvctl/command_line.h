#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// Parses one command's arguments; on a usage error prints it to stderr and returns false.
bool ParseCommandArgs(QCommandLineParser& parser, const QString& command, const QStringList& args,
                      int positionals);
// A required option's value; prints the usage error when it is missing.
std::optional<QString> RequiredValue(const QCommandLineParser& parser, const QString& option);

// Adds --key-file PATH to a parser.
void AddKeyFileOption(QCommandLineParser& parser);
// The file key from --key-file PATH or else ZV_FILE_KEY (empty when neither is given);
// nullopt, after a message, when the key file cannot be read.
std::optional<QString> FileKeyFrom(const QCommandLineParser& parser);
// A key file's text without its final line break.
std::optional<QString> ReadKeyFile(const QString& path);

void PrintError(const QString& text);
void PrintLine(const QString& text);
