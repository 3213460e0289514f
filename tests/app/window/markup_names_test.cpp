// Names and device texts come from controllers and files: one that looks like markup shows as
// written, never drawn bold, on every page that shows it.
#include "app/remote_list/remote_list_page.h"
#include "app/safety/changes_dialog.h"
#include "app/settings_page/config_page.h"
#include "device/status_record.h"
#include "support/named_child.h"
#include "support/window_test_support.h"

#include <QTextDocument>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString Markup = QStringLiteral("<b>X</b>");

// What the user reads of a text Qt may take for markup, as a label or a tool tip decides.
QString Shown(const QString& text, Qt::TextFormat format = Qt::AutoText) {
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString Shown(const QLabel* label) {
    return Shown(label->text(), label->textFormat());
}

TEST(MarkupNames, MainWindowShowsIdentificationAndLastRemoteAsWritten) {
    GuiApp();
    TestStore store;
    auto windows = CreateAppWindows(StartupOptions());
    TForm1* form = windows->Form1;
    Named<QTimer>(form, "TimerIdle")->stop();
    form->SetStartupPending(false);
    // Identification characters 9..15 are stored last first; the last remote is at position 0.
    QByteArray status(TStatClass::RecordSize, '\0');
    status[1] = 2;
    const QByteArray identification = Markup.left(7).toLatin1();
    for (int i = 0; i < identification.size(); ++i)
        status[15 - i] = identification[i];
    form->CurrentProject().ZvStatus.SetData(status, true);
    form->CurrentProject().PltList.GenerateNewPltAt(0, 1234567, Markup);

    form->RefreshVersionLabels();
    form->RefreshControllerLabel();
    form->SettingsPage()->RefreshLastRemote();
    // Over a closed line the grey label names the controller; the white one, which shows
    // the same text while connected, takes it as plain text too.
    EXPECT_TRUE(Shown(Named<QLabel>(form, "Label_ZVver")).contains(Markup.left(7)));
    EXPECT_EQ(Named<QLabel>(form, "Label_ver")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(Shown(Named<QLabel>(form->SettingsPage(), "Label_lplt")).contains(Markup));

    // The delete question names the remote.
    QString question;
    ModalAnswers answers{[&](QWidget* modal) {
        question = Shown(static_cast<TFormMySuperMessageBox*>(modal)->MessageLabel());
        PressMessageButton(2)(modal);
    }};
    form->RemotePage()->SelectCell(0, 1);
    form->RemotePage()->MBB_delClick();
    EXPECT_TRUE(question.contains(Markup)) << question.toStdString();
}

TEST(MarkupNames, ChangesPageShowsNamesAsWritten) {
    GuiApp();
    PltList held;
    held.GenerateNewPltAt(0, 1001, QStringLiteral("<i>Brama</i>"));
    PltList planned = held;
    planned[0].setNazwa(Markup);
    ProjectDiff::Comparison comparison;
    ProjectDiff::CompareRemotes(held, planned, comparison);

    TFormChanges page;
    page.Fill(comparison);
    const auto* changes = Named<QTreeWidget>(&page, "TV_changes");
    ASSERT_EQ(changes->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = changes->topLevelItem(0);
    EXPECT_TRUE(row->text(2).contains(Markup));
    const QString tip = Shown(row->toolTip(2));
    EXPECT_TRUE(tip.contains(Markup)) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("<i>Brama</i>"))) << tip.toStdString();
}

} // namespace
