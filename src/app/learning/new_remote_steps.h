#pragma once

#include "new_remote_callbacks.h"

#include <QString>
#include <cstdint>

// The steps of the add-remotes window, one per tick of its 300 ms timer: hear a remote (or
// take a typed number), ask for a second press of the same remote, propose a name. It
// holds what the window shows; the window copies that onto its controls after every call,
// and passes the user's typing and buttons in.
class NewRemoteSteps {
public:
    // Colours of the instruction panel; Wait: a press is not taken yet.
    enum class Look { Prompt, Wait, Refused, Accepted };
    enum class Focus { None, Serial, Retry, Next };
    enum class Outcome { Continue, ListFull }; // ListFull: show the message and close

    struct View {
        QString info;
        Look infoLook = Look::Prompt;
        QString diagnostic;
        QString serial;
        bool serialEnabled = true;
        QString name;
        bool nameEnabled = false;
        bool retryEnabled = false;
        bool nextEnabled = false;
        bool okEnabled = false;
    };

    static constexpr int Reset = 1;
    static constexpr int Prompt = 20;
    static constexpr int WaitForRemote = 21;
    static constexpr int WaitForSecondPress = 24;
    static constexpr int Confirmed = 25;

    // The callbacks are read at each step: the owner may give them after construction.
    explicit NewRemoteSteps(const NewRemoteCallbacks& callbacks)
        : callbacks_(callbacks) {}

    // Empty fields, buttons back to their first state, the prompt colours.
    void ResetState();
    // The window shows: the next step starts over.
    void Start() { step_ = Reset; }
    // One tick; nothing happens until IsUniqueSN and Get_IDX_SN are given.
    Outcome Step();

    // The user changed the number field.
    void SerialEdited(const QString& text);
    void NameEdited(const QString& text) { view_.name = text; }
    // Powtórz: start over.
    void Retry() { step_ = Reset; }
    // OK and Następny: hand the number and name to the owner (Następny then starts over).
    void Add();
    void Next();

    // The step the next tick runs: one of those above, or a pause between them.
    int CurrentStep() const { return step_; }
    const View& view() const { return view_; }
    // The control that a step wants focused, once.
    Focus TakeFocus();
    uint32_t RxSN() const { return rxSN_; }
    uint16_t TotalCnt() const { return totalCnt_; }
    const QString& DevMSG() const { return devMsg_; }

private:
    void RunDiagnosticHold();
    void Diagnose(const QString& line);
    void ShowPrompt(const QString& message);
    void Refuse(const QString& message);
    void WaitForRemoteStep();
    void WaitForSecondPressStep();
    // Position of the remote: the controller's, else the list's.
    uint16_t Locate(uint16_t index, uint32_t sn) const;

    const NewRemoteCallbacks& callbacks_;
    View view_;
    Focus focus_ = Focus::None;
    int step_ = 0;
    uint32_t rxSN_ = 0;
    uint16_t totalCnt_ = 0;
    QString devMsg_;
    int diagnosticHold_ = 0;
    int wait_ = 0;
    int repeats_ = 0;
    uint32_t lastHeard_ = 0;
    bool heard_ = false; // the number in the field came from a press, not from typing
};
