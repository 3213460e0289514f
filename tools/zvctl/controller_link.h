#pragma once

#include "link/conversation.h"
#include "link/link_questions.h"

#include <QString>
#include <functional>
#include <optional>

// zvctl's conversation with one controller: the program's own, its questions answered by
// the command's options, each step waited for until its signal or a failure of the line.
class ControllerLink : private LinkQuestions {
public:
    struct Options {
        QString password;             // --password-file
        bool otherController = false; // --other-controller
        QString file;                 // the project named in the other-controller message
    };
    explicit ControllerLink(Options options);

    // Opens the port and waits for the controller's status, password check and
    // configuration; prints why on failure.
    bool Connect(const QString& port);
    Conversation& Talk() { return link_; }
    const QByteArray& Config() const { return config_; }
    // Runs the event loop until `done` holds or the line fails (said, false). Each list
    // transfer meanwhile shows its progress on a line of its own ("verify: 3/6").
    bool Await(const std::function<bool()>& done);
    // Why the last write stopped before its first byte, when a question of it said no.
    const QString& Refusal() const { return refusal_; }

private:
    Passwords HeldPasswords() override;
    Answer AskPassword(const QString& controllerPassword) override;
    bool WriteDamagedList(int, int) override { return false; }
    bool WriteCutShortList() override { return true; }
    bool WriteEmptyList() override { return true; }
    bool WriteWholeList() override { return true; }
    bool WriteToAnotherController(const QString& project, const QString& connected) override;
    bool ReviewChanges(const ProjectDiff::Comparison&, int, PositionsOffer*) override {
        return true;
    }

    Options options_;
    Conversation link_{*this};
    QString port_;
    QByteArray config_;
    std::optional<QString> failure_; // the line's failure, said by Await
    QString refusal_;
};
