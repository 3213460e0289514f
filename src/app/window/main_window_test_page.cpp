/*
 * Builds the test sheet and handles its controls: buttons that show the log, send a typed hex
 * command, read the list, write the default list and start or stop learning, plus a read-only memo
 * of the notices heard while learning. The learning flag links the learning buttons to
 * NoteHeardOnTestPage, which appends only while it is set.
 */
#include "app/learning/new_remote_notice.h"
#include "app/log/log_window.h"
#include "app_windows.h"
#include "device/hex_dump.h"
#include "link/conversation.h"
#include "main_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

void TForm1::BuildTestPage() {
    auto* grid = new QGridLayout(testSheet_);
    grid->setContentsMargins(20, 20, 20, 20);
    // Makes each button on the test sheet, places it in the grid and connects its click to the
    // given member handler.
    const auto button = [this, grid](const char* name, const QString& caption, int row, int column,
                                     void (TForm1::*handler)()) {
        auto* b = new QPushButton(caption, testSheet_);
        b->setObjectName(QLatin1String(name));
        grid->addWidget(b, row, column);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    button("Button1", QCoreApplication::translate("TFORM1", "FormLogi.Show", "Button1.Caption"), 0,
           0, &TForm1::ShowLogClick);
    rawCommandEdit_ = new QLineEdit(testSheet_);
    rawCommandEdit_->setObjectName(QStringLiteral("Edit1"));
    rawCommandEdit_->setStyleSheet(QStringLiteral("background: rgb(255, 223, 0);"));
    // The command field spans two columns of row 1, beside its send button in column 2.
    grid->addWidget(rawCommandEdit_, 1, 0, 1, 2);
    button("Button2", QCoreApplication::translate("TFORM1", "SetCmd2tl", "Button2.Caption"), 1, 2,
           &TForm1::SendTypedCommandClick);
    button("Button3", QCoreApplication::translate("TFORM1", "_m_rdplt", "Button3.Caption"), 2, 0,
           &TForm1::ReadListClick);
    button("Button4", QCoreApplication::translate("TFORM1", "_m_wrdef", "Button4.Caption"), 2, 1,
           &TForm1::WriteDefaultListClick);
    button("Button5", QCoreApplication::translate("TFORM1", "newplt", "Button5.Caption"), 3, 0,
           &TForm1::StartLearningClick);
    button("Button6", QCoreApplication::translate("TFORM1", "break", "Button6.Caption"), 3, 1,
           &TForm1::StopLearningClick);
    Memo_NPLT = new QPlainTextEdit(testSheet_);
    Memo_NPLT->setObjectName(QStringLiteral("Memo_NPLT"));
    Memo_NPLT->setReadOnly(true);
    grid->addWidget(Memo_NPLT, 4, 0, 1, 3);
    // The memo spans three columns and its row takes all spare height.
    grid->setRowStretch(4, 1);
}

void TForm1::ShowLogClick() {
    windows_->FormLogi->show();
}

void TForm1::SendTypedCommandClick() {
    // The typed text is normalised, written back as spaced byte pairs, e.g. "0a1b2c" becomes "0a
    // 1b 2c", and its bytes are sent.
    const QString hex = NormalisedHexCommand(rawCommandEdit_->text());
    QString spaced;
    for (int i = 0; i < hex.size(); i += 2)
        spaced += hex.mid(i, 2) + QLatin1Char(' ');
    rawCommandEdit_->setText(spaced.trimmed());
    link_->SendRaw(QByteArray::fromHex(hex.toLatin1()));
}

void TForm1::ReadListClick() {
    // Reading and learning start only while the link runs; writing the default list and stopping
    // do not check.
    if (link_->Running())
        link_->ReadList();
}

void TForm1::WriteDefaultListClick() {
    link_->WriteDefaultList();
}

void TForm1::StartLearningClick() {
    if (!link_->Running())
        return;
    // Set before learning starts, so the first notice heard is already shown.
    testLearning_ = true;
    link_->StartLearning();
}

void TForm1::StopLearningClick() {
    testLearning_ = false;
    link_->StopLearning();
}

void TForm1::NoteHeardOnTestPage(const QByteArray& notice) {
    // Notices are shown only after learning was started from this page.
    if (!testLearning_)
        return;
    QString line = HexText(notice);
    const NewRemoteNotice parsed = ParseNewRemoteNotice(notice);
    // A notice that parses adds its index and serial number to the hex line.
    if (parsed.valid)
        line += QStringLiteral(" index=%1, sn=%2").arg(parsed.index).arg(parsed.serial);
    Memo_NPLT->appendPlainText(line);
}
