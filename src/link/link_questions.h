#pragma once

#include "model/project_diff.h"

#include <QString>
#include <functional>

// What a conversation asks of whoever drives it: the window answers with its dialogs, zvctl
// with its options. Every question is asked between two exchanges, never during one.
class LinkQuestions {
public:
    virtual ~LinkQuestions() = default;

    // The passwords the project holds (the current one and the one last saved), which the
    // controller's own is checked against.
    struct Passwords {
        QString current;
        QString saved;
    };
    virtual Passwords HeldPasswords() = 0;

    enum class Answer { Yes, No, Later };
    // The controller holds another password: Yes once the user gave `controllerPassword`
    // (the project takes it), No to disconnect, Later to be asked again shortly.
    virtual Answer AskPassword(const QString& controllerPassword) = 0;

    // The questions a write asks before its first byte; false stops it with nothing written.
    // The project's list is damaged (`counted`: the remotes its file said it held, -1 unknown).
    virtual bool WriteDamagedList(int remotes, int counted) = 0;
    // The list came from a list read that was cut short.
    virtual bool WriteCutShortList() = 0;
    // The list is empty: the write clears every remote of the controller.
    virtual bool WriteEmptyList() = 0;
    // The list is not known to be the controller's: every remote is written.
    virtual bool WriteWholeList() = 0;
    // The project was read from `project` ("ZV-4 1.2.3.OSZ1024 (Osiedle Zielone)"), the
    // controller connected is `connected`.
    virtual bool WriteToAnotherController(const QString& project, const QString& connected) = 0;

    // The choice between renumbering the list and leaving every remote at its position, with
    // what each costs on the line.
    struct PositionsOffer {
        int keptSeconds = 0;
        int renumberedSeconds = 0;
        bool kept = false; // the choice remembered, then the one made
        std::function<ProjectDiff::Comparison(bool kept)> changes;
    };
    // The changes the write makes; `unreadCleared` >= 0 says the controller's list was not
    // read and how many of its remotes the write clears. With an offer, the answer says
    // whether the positions are kept. False stops the write.
    virtual bool ReviewChanges(const ProjectDiff::Comparison& comparison, int unreadCleared,
                               PositionsOffer* offer) = 0;
};
