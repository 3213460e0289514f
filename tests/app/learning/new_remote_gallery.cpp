// Pictures of the add-remotes window in each state it shows, over the remote list page of
// the shaded main window: "new_remote_gallery DIR" writes DIR/new_remote_<state>.png.
#include "app/learning/new_remote_dialog.h"
#include "app/window/app_windows.h"
#include "app/window/main_window.h"
#include "controls/control_constants.h"
#include "controls/panel_dialog.h"
#include "controls/program_fonts.h"
#include "files/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// A list of a few remotes and a controller that hears what the gallery says.
struct Owner {
    QList<uint32_t> list{1234567, 2345678, 3456789, 4567890, 5678901};
    // Serial that the next notice reports; setting it stands for a press of that remote.
    uint32_t heard = 0;

    NewRemoteCallbacks Callbacks() {
        return {[this](uint32_t sn) -> uint16_t {
                    // Gives the remote's position in the list, or 1024 when the list does not hold
                    // it; for example 3456789 gives 2.
                    const int i = list.indexOf(sn);
                    return i < 0 ? 1024 : uint16_t(i);
                },
                [this](uint16_t& index, uint32_t& sn, uint16_t& count) {
                    // The controller index is always 1024, so no heard remote is ever one the
                    // controller already holds.
                    index = 1024;
                    // std::exchange hands over the serial and leaves 0 behind, so a press set once
                    // is reported on a single step only.
                    sn = std::exchange(heard, 0);
                    // The list size is reported on every poll, even when nothing was heard.
                    count = uint16_t(list.size());
                },
                {}};
    }
};

// Takes the whole main window, darkens it with a black fill at ControlLook::ShadowOpacity alpha,
// and draws the dialog centred on top. For example, a 1000×700 window and a 400×300 dialog put the
// dialog at (300, 200).
QImage OverMainWindow(TForm1* main, TForm_NewCz* form) {
    QImage picture = main->grab().toImage();
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(0, 0, 0, ControlLook::ShadowOpacity));
    const QImage dialog = form->grab().toImage();
    painter.drawImage((picture.width() - dialog.width()) / 2,
                      (picture.height() - dialog.height()) / 2, dialog);
    return picture;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: new_remote_gallery DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    SetupProgramFonts();
    // Settings are written into this temporary directory, which QTemporaryDir deletes when store
    // goes out of scope.
    QTemporaryDir store;
    SetStoreIdentity({QString(), QStringLiteral("DEzoziGallery"), store.path()});
    std::unique_ptr<AppWindows> windows = CreateAppWindows(StartupOptions{});
    TForm1* main = windows->Form1;
    // These five remotes make the page behind the dialog match the list that Owner answers lookups
    // from.
    for (int i = 0; i < 5; ++i)
        main->CurrentProject().PltList.GenerateNewPlt(1234567 + 1111111u * uint32_t(i));
    // Brings the remote list page to the front before the main window is grabbed.
    main->findChild<QStackedWidget*>(QStringLiteral("PageControl1"))
        ->setCurrentWidget(main->findChild<QWidget*>(QStringLiteral("TS_PLT")));
    main->show();
    main->CurrentProject().Changed(ProjectChange::Marks, ProjectPart::List);

    TForm_NewCz* form = windows->Form_NewCz;
    Owner owner;
    // The callbacks must be set before ResetState and Start, because the steps call them from the
    // first tick.
    form->Callbacks = owner.Callbacks();
    auto* page = form->findChild<TDialogPage*>(QStringLiteral("Panel_New"));
    page->show();
    // The form takes the page's size, so the grab holds just the dialog panel.
    form->resize(page->size());
    form->ResetState();
    form->Steps().Start();
    // Steps are run by hand rather than by the form's timer, so each picture is taken after a
    // known number of steps.
    const auto tick = [form](int n) {
        for (int i = 0; i < n; ++i)
            form->RunStep();
    };
    const auto save = [&](const char* state) {
        const QString file = out.filePath(QStringLiteral("new_remote_%1.png").arg(state));
        if (!OverMainWindow(main, form).save(file))
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    };

    // Two steps bring the dialog from its start to the first prompt.
    tick(2);
    save("prompt");
    owner.heard = 7012345;
    // One step with a serial heard fills the number field at once.
    tick(1);
    save("heard");
    // Five steps pass the pauses and reach the prompt to press the remote again.
    tick(5);
    save("confirm");
    // A second press of the same serial confirms the remote.
    owner.heard = 7012345;
    tick(1);
    save("confirmed");
    // Retry starts over, and two steps bring back the prompt.
    form->Steps().Retry();
    tick(2);
    // 3456789 sits at position 2 of the list, and a known remote is only taken after five
    // receptions in a row, so the fifth press shows the refusal.
    for (int i = 0; i < 5; ++i) {
        owner.heard = 3456789;
        tick(1);
    }
    save("already");
    return 0;
}
