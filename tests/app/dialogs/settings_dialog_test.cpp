// The configuration page's data folder choice and the port page.
#include "app/dialogs/access_keys.h"
#include "app/dialogs/settings_dialog.h"
#include "controls/panel_dialog.h"
#include "lang/text_table.h"
#include "support/named_child.h"
#include "support/window_test_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// XDG_DATA_HOME for one test: the default data folder lies below it.
struct DataHome {
    explicit DataHome(const QString& folder)
        : old(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", folder.toLocal8Bit());
    }
    ~DataHome() { qputenv("XDG_DATA_HOME", old); }
    QByteArray old;
};

class SettingsDialog : public testing::Test {
protected:
    QApplication& app = GuiApp();
    TestStore store;
    AccessKeys keys;
    TFormKONF konf{keys};
};

// "domyślny" names the folder it stands for; a long one is shortened in the middle, so that
// the hash that tells installations apart stays in sight, and shows whole in the hint.
TEST_F(SettingsDialog, DefaultDataFolderIsNamedBesideItsChoice) {
    const QString hash = InstallHash();
    const QString deep = QStringLiteral("/") + QString(120, QLatin1Char('k'));
    for (const QString& root : {QStringLiteral("/dane"), deep}) {
        DataHome home(root);
        konf.KonfInit();
        const QString folder = root + QStringLiteral("/DEzozi/") + hash;
        const QRadioButton* byDefault = Named<QRadioButton>(&konf, "RB_def");
        const QString shown = byDefault->text();
        EXPECT_EQ(byDefault->toolTip(), folder);
        EXPECT_LE(byDefault->sizeHint().width(), byDefault->width()) << shown.toStdString();
        if (root == deep) {
            EXPECT_TRUE(shown.startsWith(ResourceText(64819) + QStringLiteral(" (/kkk")));
            EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(shown.endsWith(hash.right(8) + QLatin1Char(')'))) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, ResourceText(64819) + QStringLiteral(" (") + folder + ')');
        }
    }
}

// A port the system does not list is typed; Enter confirms, and a device path is kept as the
// port name Qt opens it by.
TEST_F(SettingsDialog, PortPageTakesATypedDevicePath) {
    auto windows = CreateAppWindows(StartupOptions{});
    Named<QTimer>(windows->Form1, "TimerIdle")->stop();
    TFormKONF* page = windows->FormKONF;
    QComboBox* ports = Named<QComboBox>(page, "CB_COMM");
    const struct {
        QString typed;
        QString port;
    } cases[] = {
        {"/dev/ttyUSB0", "ttyUSB0"},
        {" ttyACM1 ", "ttyACM1"},
        {"/dev/serial/by-id/usb-Voren_ZV-if00", "serial/by-id/usb-Voren_ZV-if00"},
        {"/tmp/vport0", "/tmp/vport0"},
    };
    for (const auto& c : cases) {
        page->CommDeviceName = QStringLiteral("pts/4");
        page->RSInit();
        ModalAnswers answers{[ports, typed = c.typed](QWidget*) {
            ports->lineEdit()->setText(typed);
            QTest::keyClick(ports->lineEdit(), Qt::Key_Return);
        }};
        EXPECT_EQ(ShowPanelDialog(Named<TDialogPage>(page, "Panel_RS")), 1)
            << c.typed.toStdString();
        EXPECT_EQ(page->CommDeviceName, c.port);
    }
}

// The list refreshes as adapters come and go; what the user is typing stays in the box and
// never joins the list.
TEST_F(SettingsDialog, PortListRefreshKeepsWhatIsBeingTyped) {
    konf.CommDeviceName = QStringLiteral("pts/4");
    konf.KeptPorts = {QStringLiteral("pts/4")};
    konf.RSInit();
    QComboBox* ports = Named<QComboBox>(&konf, "CB_COMM");
    EXPECT_EQ(ports->currentText(), QStringLiteral("pts/4"));
    QLineEdit* edit = ports->lineEdit();
    edit->setText(QStringLiteral("/dev/pts/1"));
    edit->setCursorPosition(5);
    konf.KeptPorts.append(QStringLiteral("pts/8")); // as if plugged
    konf.RefreshPorts();
    QStringList items;
    for (int i = 0; i < ports->count(); ++i)
        items.append(ports->itemText(i));
    EXPECT_TRUE(items.contains(QStringLiteral("pts/8"))) << items.join(' ').toStdString();
    EXPECT_TRUE(items.contains(QStringLiteral("pts/4")));
    EXPECT_FALSE(items.contains(QStringLiteral("/dev/pts/1")));
    EXPECT_EQ(ports->currentText(), QStringLiteral("/dev/pts/1"));
    EXPECT_EQ(edit->cursorPosition(), 5);
}

} // namespace
