#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

// Parses one command's arguments; on a usage error prints it to stderr and returns false.
// positionals -1 leaves the count of file arguments to the command.
bool ParseCommandArgs(QCommandLineParser& parser, const QString& command, const QStringList& args,
                      int positionals);
// A required option's value; prints the usage error when it is missing.
std::optional<QString> RequiredValue(const QCommandLineParser& parser, const QString& option);

// Adds --key-file PATH to a parser.
void AddKeyFileOption(QCommandLineParser& parser);
// The file key from --key-file PATH or else ZV_FILE_KEY; empty (plain files) only when
// neither is given. Returns 0, or after a message the exit code: 3 when the key file
// cannot be read, 2 for a key the program could never hold (empty, untrimmed, too long).
int FileKeyFrom(const QCommandLineParser& parser, QString& key);
// A key file's key (its text without one final line break) under the same rules.
int ReadFileKey(const QString& path, QString& key);
// A text file without its final line break (the communication password).
std::optional<QString> ReadTextFile(const QString& path);

void PrintError(const QString& text);
void PrintLine(const QString& text);
// A command's report line: on stdout, or on stderr when the command's file `target` is
// standard output, so it never mixes into the file.
void PrintReport(const QString& target, const QString& text);
