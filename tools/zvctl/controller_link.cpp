/*
 * Runs a Conversation from the command line. The constructor turns the conversation's refusal and
 * loss signals into one failure_ text and keeps the config answer in config_. Connect opens the
 * port and then waits, through Await, until that config has arrived. Await spins a local event
 * loop until its predicate holds or a failure is recorded, and shows one progress line per
 * transfer meanwhile. The LinkQuestions answers come from the options and never prompt.
 */
#include "controller_link.h"

#include "command_line.h"
#include "lang/text_ids.h"
#include "lang/text_table.h"
#include "progress_line.h"

#include <QEventLoop>

namespace {

// The names progress lines give the list transfers.
const char* TransferName(Conversation::Transfer transfer) {
    // BackupRead and ListRead break out to the shared "read-list" name after the switch.
    switch (transfer) {
    case Conversation::Transfer::ListWrite:
        return "write-list";
    case Conversation::Transfer::Check:
        return "verify";
    case Conversation::Transfer::LeadCheck:
        return "resume";
    case Conversation::Transfer::DefaultList:
        return "default-list";
    case Conversation::Transfer::BackupRead:
    case Conversation::Transfer::ListRead:
        break;
    }
    return "read-list";
}
} // namespace

ControllerLink::ControllerLink(Options options)
    : options_(std::move(options)) {
    // link_ is the context object, so these handlers stay connected for as long as the
    // conversation lives.
    QObject::connect(&link_, &Conversation::ConfigRead, &link_,
                     [this](const QByteArray& answer) { config_ = answer; });
    QObject::connect(&link_, &Conversation::PasswordRefused, &link_,
                     [this] { failure_ = ResourceText(Text::ControllerHasPassword); });
    QObject::connect(&link_, &Conversation::FirmwareRefused, &link_,
                     [this](const TStatClass& status) {
                         failure_ = ResourceText(Text::UnsupportedVersion) + QStringLiteral(" ") +
                                    status.Typstr() + QStringLiteral(" v") + status.verdate();
                     });
    QObject::connect(&link_, &Conversation::NoAnswer, &link_,
                     [this] { failure_ = QStringLiteral("the controller does not answer"); });
    QObject::connect(&link_, &Conversation::LineLost, &link_,
                     [this] { failure_ = QStringLiteral("the line was lost"); });
}

bool ControllerLink::Connect(const QString& port) {
    port_ = port;
    link_.Port().setDeviceName(port);
    if (!link_.Open()) {
        PrintError(QStringLiteral("cannot open port %1").arg(port));
        return false;
    }
    // A successful connect means the configuration answer has been read.
    return Await([this] { return !config_.isEmpty(); });
}

bool ControllerLink::Await(const std::function<bool()>& done) {
    std::optional<ProgressLine> line;
    std::optional<Conversation::Transfer> shown;
    QEventLoop loop;
    // Runs on every watched signal; a recorded failure ends the wait even when done() is still
    // false.
    const auto check = [&] {
        if (failure_ || done())
            loop.quit();
    };
    // Every report of the conversation may be the one awaited.
    const QList<QMetaObject::Connection> watched{
        QObject::connect(&link_, &Conversation::TransferChanged, &loop, check),
        QObject::connect(&link_, &Conversation::ConfigRead, &loop, check),
        QObject::connect(&link_, &Conversation::WriteEnded, &loop, check),
        QObject::connect(&link_, &Conversation::PasswordRefused, &loop, check),
        QObject::connect(&link_, &Conversation::FirmwareRefused, &loop, check),
        QObject::connect(&link_, &Conversation::NoAnswer, &loop, check),
        QObject::connect(&link_, &Conversation::LineLost, &loop, check),
        QObject::connect(&link_, &Conversation::Progress, &loop,
                         [&](Conversation::Transfer transfer, int position, int total) {
                             // shown starts empty, so the first Progress opens a line; a change of
                             // transfer ends the old line before a new one starts.
                             if (shown != transfer) {
                                 if (line)
                                     line->End();
                                 line.emplace(TransferName(transfer));
                                 shown = transfer;
                             }
                             line->Show(position, uint32_t(total));
                         }),
    };
    // The wait may already be over before the loop starts; exec() would then wait for a signal
    // that has already been emitted.
    if (!failure_ && !done())
        loop.exec();
    // These handlers capture locals by reference, so they must be gone before Await returns.
    for (const QMetaObject::Connection& connection : watched)
        QObject::disconnect(connection);
    if (line)
        line->End();
    // Await does not clear failure_ itself; a failure recorded earlier makes the call fail at
    // once.
    if (failure_) {
        PrintError(*failure_);
        return false;
    }
    return true;
}

LinkQuestions::Passwords ControllerLink::HeldPasswords() {
    // The one --password value serves as both held passwords.
    return {options_.password, options_.password};
}

LinkQuestions::Answer ControllerLink::AskPassword(const QString&) {
    // Never prompts: when the held passwords are not enough, the answer is No.
    return Answer::No;
}

bool ControllerLink::WriteToAnotherController(const QString& project, const QString& connected) {
    // --other-controller allows the write; otherwise refusal_ keeps the reason for the caller and
    // the write is refused.
    if (options_.otherController)
        return true;
    refusal_ = QStringLiteral("%1 was read from controller %2; the controller on %3 is %4: add "
                              "--other-controller to write it there")
                   .arg(options_.file, project, port_, connected);
    return false;
}
