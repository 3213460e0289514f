#pragma once

#include "link/link_questions.h"

#include <optional>

#include <QStringList>

// A conversation's questions answered as a test sets them, each asked one noted by name.
class ScriptedQuestions : public LinkQuestions {
public:
    Passwords passwords;
    Answer password = Answer::No;
    QString passwordGiven; // the controller's password as it was asked for
    bool damaged = true;
    bool cutShort = true;
    bool empty = true;
    bool whole = true;
    bool another = true;
    bool changes = true;
    std::optional<bool> keepPositions; // the changes page's choice when it offers one
    QStringList asked;
    QString project, connected; // the other-controller question's identities
    ProjectDiff::Comparison comparison;

    Passwords HeldPasswords() override { return passwords; }
    Answer AskPassword(const QString& controllerPassword) override {
        asked << QStringLiteral("password");
        passwordGiven = controllerPassword;
        // As the window's project does, the project takes the password it was given.
        if (password == Answer::Yes)
            passwords.current = controllerPassword;
        return password;
    }
    bool WriteDamagedList(int, int) override { return Note("damaged", damaged); }
    bool WriteCutShortList() override { return Note("cut-short", cutShort); }
    bool WriteEmptyList() override { return Note("empty", empty); }
    bool WriteWholeList() override { return Note("whole", whole); }
    bool WriteToAnotherController(const QString& p, const QString& c) override {
        project = p;
        connected = c;
        return Note("another", another);
    }
    bool ReviewChanges(const ProjectDiff::Comparison& shown, int, PositionsOffer* offer) override {
        comparison = shown;
        if (offer && keepPositions)
            offer->kept = *keepPositions;
        return Note("changes", changes);
    }

private:
    bool Note(const char* name, bool answer) {
        asked << QLatin1String(name);
        return answer;
    }
};
