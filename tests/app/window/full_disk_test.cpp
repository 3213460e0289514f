// Every file the window and the tools write, on a file system that refuses to grow the file:
// the previous file stays as it was, the failure is reported, no temporary file is left.
// A file-size limit (RLIMIT_FSIZE, SIGXFSZ ignored) makes writes fail with EFBIG as a full
// disk would, without root or a mount; child processes inherit it.
#include "app/dialogs/settings_dialog.h"
#include "files/key_store.h"
#include "files/project_file.h"
#include "files/settings_store.h"
#include "lang/caption_extractor.h"
#include "lang/text_table.h"
#include "safe_save/safe_save.h"
#include "support/file_size_limit.h"
#include "support/named_child.h"
#include "support/record_builders.h"
#include "support/test_files.h"
#include "support/window_test_support.h"
#include "zvctl/zvctl_run.h"
#include "zvsim/sim_server.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Each row writes more than this; what the rig itself needs meanwhile (the settings) is less.
constexpr rlim_t SizeLimit = 4096;
// Used where a row must write more than SizeLimit allows: the window's project, the tools' source
// projects and the simulator's generated state each get this many remotes.
constexpr int ManyRemotes = 200;
// Resource text the window rows expect in their message box, next to the system's reason.
constexpr int SaveFailedText = 64880;

// Serials count up from 100001 and names from 0, so count 3 gives 100001, 100002 and 100003, named
// "Pilot numer 0" to "Pilot numer 2".
void FillRemotes(PltList& remotes, int count) {
    for (int i = 0; i < count; ++i)
        remotes.GenerateNewPlt(uint32_t(100001 + i), QStringLiteral("Pilot numer %1").arg(i));
}

// A ZV-2 project of count remotes, saved under key.
bool MakeProject(const QString& path, int count, const QString& key = QString()) {
    TCfgClass cfg;
    cfg.setNazwa("Brama");
    TStatClass status;
    status.SetData(StatusBytes(2, "7654321"), true);
    // The lambda captures status by reference, so status must outlive every use of remotes; both
    // live until the return.
    PltList remotes([&status] { return status.Typ(); });
    FillRemotes(remotes, count);
    // The result goes back to the rows, which wrap each call in EXPECT_TRUE so a failed
    // preparation shows in that row.
    return SaveProject(path, key, cfg, status, remotes);
}

// Hidden and system entries are listed too, so a leftover file is caught whatever its name starts
// with; "." and ".." are left out so two listings of an unchanged folder compare equal.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// What a row's write showed: whether it reported the failure, and what it said.
struct Outcome {
    bool reported = false;
    QString said;
};

// An exit code of 0 or -1 counts as not reported, so the row passes only when the tool ran and
// exited with some other code; the error output is decoded as local 8-bit text, the same encoding
// TooLarge reads strerror in.
Outcome FromTool(const ZvctlResult& r) {
    return {r.code != 0 && r.code != -1, QString::fromLocal8Bit(r.err)};
}

// Reads the texts of a message box, then closes it.
ModalAnswers::Answer ReadBox(QString& said) {
    // Said is captured by reference, so the string must outlive the ModalAnswers that hold this
    // answer. Modal windows of any other type are left untouched.
    return [&said](QWidget* modal) {
        if (auto* box = qobject_cast<TFormMySuperMessageBox*>(modal)) {
            for (QLabel* label : box->findChildren<QLabel*>())
                said += label->text() + QLatin1Char('\n');
            // The box is closed by its button 2 once every label's text has been read, one label
            // per line.
            box->Button(2)->click();
        }
    };
}

// One window, one data folder and one work folder for a row.
struct Rig {
    // The body runs after every member, store included, has been constructed, so the windows are
    // created while the test store exists.
    Rig() {
        windows = WindowsAnsweringFiles(target);
        form = windows->Form1;
    }
    // Files of a row live in the store's folder, which the test lists before and after the write.
    QString Path(const char* name) const { return store.dir.filePath(QLatin1String(name)); }
    // Gives the window's project the same name and status as MakeProject, with ManyRemotes
    // remotes, so anything the window writes from it outgrows SizeLimit.
    void FillWindow() {
        form->CurrentProject().ZVcfg.setNazwa("Brama");
        form->CurrentProject().ZvStatus.SetData(StatusBytes(2, "7654321"), true);
        FillRemotes(form->CurrentProject().PltList, ManyRemotes);
    }
    // Runs a window action that ends in one message box, and returns its text.
    Outcome Window(const std::function<void()>& action) {
        // The answers are in place before the action runs, so the box is read and closed when it
        // opens.
        Outcome outcome;
        ModalAnswers answers{ReadBox(outcome.said)};
        action();
        // Exactly one answer counts as reported: no box, or a second modal window, both fail the
        // row.
        outcome.reported = answers.Given() == 1;
        return outcome;
    }
    // The simulator stays in sim for the whole row, so it still serves while a tool runs and the
    // check can Dump it afterwards.
    void Serve(int remotes) {
        SimState state;
        state.AddRemotes(0, remotes, 9000);
        sim = std::make_unique<SimServer>(SimController(std::move(state)), SimOptions{});
        QString error;
        // A failed start is a fatal failure, but inside this helper it leaves only Serve; the row
        // itself goes on.
        ASSERT_TRUE(sim->Start(&error)) << qPrintable(error);
    }

    TestStore store;
    std::unique_ptr<AppWindows> windows;
    TForm1* form = nullptr;
    QString target; // what the window's file questions answer
    QString source; // a file a row reads
    std::unique_ptr<SimServer> sim;
};

// Prepare runs without a limit, write under it, then the test checks says against the reported
// text, the kept files, the folder listings and finally check, which does nothing unless a row
// sets it.
struct Row {
    const char* what;
    // Makes the files and returns those that must stay as they are.
    std::function<QStringList(Rig&)> prepare;
    // The write, under the size limit.
    std::function<Outcome(Rig&)> write;
    // What the report must contain besides a failure.
    std::function<QStringList(Rig&)> says;
    // Anything else that must still hold afterwards.
    std::function<void(Rig&)> check = [](Rig&) {};
};

// The system's own words for a file that may grow no further, as the tools and the window
// pass them on.
QString TooLarge() {
    // The text depends on the locale in force when this runs, the same locale the tools and the
    // window report in.
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

// Window rows expect the save-failed resource text and the system's reason in the box.
QStringList Said64880(Rig&) {
    return {ResourceText(SaveFailedText), TooLarge()};
}

// Tool rows expect the target's bare file name, not its full path, and the system's reason in the
// error output.
QStringList TargetAndReason(Rig& rig) {
    return {QFileInfo(rig.target).fileName(), TooLarge()};
}

// 150 labels, each with its own caption, so the caption file written from this form outgrows
// SizeLimit.
QString LargeForm() {
    QString form;
    for (int i = 0; i < 150; ++i)
        form +=
            QStringLiteral("object Label%1: TLabel\n  Caption = 'Tekst numer %1'\nend\n").arg(i);
    return form;
}

// Each row is run in turn by the test at the end of the file, with a fresh Rig per row.
const Row Rows[] = {
    {"window: save project",
     [](Rig& rig) {
         // The window holds ManyRemotes remotes, but the file on disk holds a single remote, so
         // the save must grow the file past the limit while the small old one has to stay as it
         // was.
         rig.FillWindow();
         rig.target = rig.Path("p.zv");
         EXPECT_TRUE(MakeProject(rig.target, 1));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         // Marked as edited, so the save has unsaved work to write and the check can see needsave
         // still set after the failure.
         rig.form->CurrentProject().Changed(ProjectChange::Edited, ProjectPart::Whole);
         return rig.Window([&rig] { rig.form->MP_SaveClick(); });
     },
     Said64880, [](Rig& rig) { EXPECT_TRUE(rig.form->CurrentProject().needsave()); }},
    {"window: CSV export",
     [](Rig& rig) {
         rig.FillWindow();
         rig.target = rig.Path("lista.csv");
         EXPECT_TRUE(WriteFile(rig.target, "position,serial\n"));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         return rig.Window([&rig] {
             // The menu is opened first: its entries do nothing while it is folded.
             rig.form->MBB_menuClick();
             rig.form->MP_CsvOutClick();
         });
     },
     Said64880},
    {"window: PDF",
     [](Rig& rig) {
         rig.FillWindow();
         rig.target = rig.Path("lista.pdf");
         EXPECT_TRUE(WriteFile(rig.target, "%PDF-old"));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         return rig.Window([&rig] {
             rig.form->MBB_menuClick();
             rig.form->MP_PdfClick();
         });
     },
     Said64880},
    {"window: print to file",
     [](Rig& rig) {
         rig.FillWindow();
         rig.target = rig.Path("wydruk.pdf");
         EXPECT_TRUE(WriteFile(rig.target, "%PDF-old"));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         // Two modal windows come in order, the print dialog and then the failure box; reported
         // needs both to have been answered.
         Outcome outcome;
         // The print dialog answered with "print to file" into the target.
         ModalAnswers answers{[&rig](QWidget* modal) {
                                  auto* dialog = qobject_cast<QPrintDialog*>(modal);
                                  ASSERT_NE(dialog, nullptr);
                                  // PDF output into the target makes the print an ordinary file
                                  // write that the size limit stops.
                                  dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                                  dialog->printer()->setOutputFileName(rig.target);
                                  dialog->done(QDialog::Accepted);
                              },
                              ReadBox(outcome.said)};
         rig.form->MBB_menuClick();
         rig.form->MP_PrintClick();
         outcome.reported = answers.Given() == 2;
         return outcome;
     },
     Said64880},
    {"window: key change over the data folder and its backups",
     [](Rig& rig) {
         // Both files are made under the old key stary, which the window holds as its current key,
         // so the change must rewrite the data-folder project and its backup.
         rig.windows->keys.Fpss = "stary";
         const QString data = GetDataFilePath();
         const QString backups = QDir(data).filePath("backups");
         EXPECT_TRUE(QDir().mkpath(backups));
         rig.target = QDir(data).filePath("dom.zv");
         rig.source = QDir(backups).filePath("ZV-2_20260101-080000-000.zv");
         EXPECT_TRUE(MakeProject(rig.target, ManyRemotes, "stary"));
         EXPECT_TRUE(MakeProject(rig.source, ManyRemotes, "stary"));
         return QStringList{rig.target, rig.source};
     },
     [](Rig& rig) {
         TFormKONF* konf = rig.windows->FormKONF;
         Outcome outcome;
         // The settings page gets the new key and OK; the second answer reads the failure box that
         // follows.
         ModalAnswers answers{[konf](QWidget*) {
                                  Named<QLineEdit>(konf, "EditFpss")->setText("nowy");
                                  Named<TMyBitBtn>(konf, "MyBitBtn2")->click(); // OK
                              },
                              ReadBox(outcome.said)};
         rig.form->MBB_menuClick();
         rig.form->MP_konfClick();
         outcome.reported = answers.Given() == 2;
         return outcome;
     },
     [](Rig& rig) {
         // The report must name both files, the project and the backup, along with the reason.
         return QStringList{QFileInfo(rig.target).fileName(), QFileInfo(rig.source).fileName()};
     },
     [](Rig& rig) {
         // The key is the new one now; the files the user was told about still open under the
         // old one.
         EXPECT_EQ(rig.windows->keys.Fpss, "nowy");
         // Loading the backup under the old key shows it was left readable as it was, beyond
         // matching byte for byte.
         TCfgClass cfg;
         TStatClass status;
         PltList remotes;
         EXPECT_TRUE(LoadProject(rig.source, "stary", cfg, status, remotes));
     }},
    {"zvctl import --into",
     [](Rig& rig) {
         // The target holds one remote and the source ManyRemotes, so importing the source into
         // the target has to grow the target past the limit.
         rig.source = rig.Path("src.zv");
         rig.target = rig.Path("p.zv");
         EXPECT_TRUE(MakeProject(rig.source, ManyRemotes));
         EXPECT_TRUE(MakeProject(rig.target, 1));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         return FromTool(RunZvctl({"import", rig.source, "--into", rig.target}));
     },
     TargetAndReason},
    {"zvctl import-csv --into",
     [](Rig& rig) {
         rig.source = rig.Path("in.csv");
         // A header and ManyRemotes rows with serials from 200001, for example "0,200001,Pilot
         // numer 0,1,,,,,,,".
         QByteArray csv = "position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n";
         for (int i = 0; i < ManyRemotes; ++i)
             csv += QByteArray::number(i) + "," + QByteArray::number(200001 + i) + ",Pilot numer " +
                    QByteArray::number(i) + ",1,,,,,,,\n";
         EXPECT_TRUE(WriteFile(rig.source, csv));
         rig.target = rig.Path("p.zv");
         EXPECT_TRUE(MakeProject(rig.target, 1));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         return FromTool(RunZvctl({"import-csv", rig.source, "--into", rig.target}));
     },
     TargetAndReason},
    {"zvctl export-csv",
     [](Rig& rig) {
         // The export goes over an existing small CSV, which must keep its three bytes.
         rig.source = rig.Path("p.zv");
         rig.target = rig.Path("out.csv");
         EXPECT_TRUE(MakeProject(rig.source, ManyRemotes));
         EXPECT_TRUE(WriteFile(rig.target, "old"));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         return FromTool(RunZvctl({"export-csv", rig.source, "--out", rig.target}));
     },
     TargetAndReason},
    {"zvctl export-pdf",
     [](Rig& rig) {
         // Same setup as the CSV export, with a PDF target holding three old bytes.
         rig.source = rig.Path("p.zv");
         rig.target = rig.Path("out.pdf");
         EXPECT_TRUE(MakeProject(rig.source, ManyRemotes));
         EXPECT_TRUE(WriteFile(rig.target, "old"));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         return FromTool(RunZvctl({"export-pdf", rig.source, "--out", rig.target}));
     },
     TargetAndReason},
    {"zvctl rekey",
     [](Rig& rig) {
         // The new key comes from a file; the folder given to rekey holds one project made with
         // the default key.
         rig.source = rig.Path("new.key");
         EXPECT_TRUE(WriteFile(rig.source, "nowy\n"));
         QDir(rig.store.dir.path()).mkdir("projects");
         rig.target = rig.Path("projects/p.zv");
         EXPECT_TRUE(MakeProject(rig.target, ManyRemotes));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         return FromTool(RunZvctl(
             {"rekey", "--folder", QFileInfo(rig.target).path(), "--new-key-file", rig.source}));
     },
     TargetAndReason},
    {"zvctl read-list --out",
     [](Rig& rig) {
         // The emulator holds ManyRemotes remotes, so the list read from it outgrows the limit
         // when written over the one-remote project.
         rig.Serve(ManyRemotes);
         rig.target = rig.Path("p.zv");
         EXPECT_TRUE(MakeProject(rig.target, 1));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         return FromTool(
             RunZvctl({"--port", rig.sim->DevicePath(), "read-list", "--out", rig.target}));
     },
     TargetAndReason},
    {"zvctl write-list --backup-dir",
     [](Rig& rig) {
         // The emulator starts with ManyRemotes remotes while the project to write holds one; the
         // existing backup in kopie is one of the kept files, so its folder is listed too.
         rig.Serve(ManyRemotes);
         rig.source = rig.Path("p.zv");
         EXPECT_TRUE(MakeProject(rig.source, 1));
         QDir(rig.store.dir.path()).mkdir("kopie");
         rig.target = rig.Path("kopie/ZV-2-old_20200101-080000-000.zv");
         EXPECT_TRUE(MakeProject(rig.target, 1));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         // The test project names another controller than the emulator.
         return FromTool(
             RunZvctl({"--port", rig.sim->DevicePath(), "write-list", "--in", rig.source,
                       "--backup-dir", QFileInfo(rig.target).path(), "--other-controller"}));
     },
     [](Rig&) {
         // This row expects resource text 64894 instead of the target's name, along with the
         // system's reason.
         return QStringList{ResourceText(64894), TooLarge()};
     },
     [](Rig& rig) {
         // The emulator's remote count afterwards is compared with the ManyRemotes it started
         // with.
         EXPECT_EQ(rig.sim->Dump()["remotes"].toArray().size(), ManyRemotes)
             << "the controller was not written";
     }},
    {"zvsim --save",
     [](Rig& rig) {
         // The simulator builds its state from a generate count of ManyRemotes; the save target
         // already holds "{}".
         rig.source = rig.Path("state.json");
         EXPECT_TRUE(
             WriteFile(rig.source, QStringLiteral(R"({"type": 2, "generate": {"count": %1}})")
                                       .arg(ManyRemotes)
                                       .toUtf8()));
         rig.target = rig.Path("final.json");
         EXPECT_TRUE(WriteFile(rig.target, "{}"));
         return QStringList{rig.target};
     },
     [](Rig& rig) {
         QProcess sim;
         // Started as from a shell, the simulator does not inherit the test's ignored signal and
         // must ignore the size-limit signal itself, as the test's opening comment requires.
         StartLikeFromAShell(sim);
         sim.start(QStringLiteral(ZVSIM_EXE), {"--state", rig.source, "--save", rig.target});
         // The first output is taken as the sign that the simulator is running; with none within
         // ten seconds the row counts as not reported.
         if (!sim.waitForReadyRead(10000))
             return Outcome{};
         sim.terminate();
         sim.waitForFinished(10000);
         // Reported needs a normal exit with a nonzero code: a crash or a zero exit both fail the
         // row.
         return Outcome{sim.exitStatus() == QProcess::NormalExit && sim.exitCode() != 0,
                        QString::fromLocal8Bit(sim.readAllStandardError())};
     },
     TargetAndReason},
    {"caption extractor",
     [](Rig& rig) {
         // Only the source is passed to the extractor; the row expects its output at okno.lnn
         // beside it and keeps both files unchanged.
         rig.source = rig.Path("okno.dfm");
         EXPECT_TRUE(WriteFile(rig.source, LargeForm().toUtf8()));
         rig.target = rig.Path("okno.lnn");
         EXPECT_TRUE(WriteFile(rig.target, "old"));
         return QStringList{rig.source, rig.target};
     },
     [](Rig& rig) {
         QString error;
         // Reported needs both a non-empty result, so the form was read, and a non-empty error, so
         // the write failed.
         const bool extracted = !ExtractCaptionsFromFile(rig.source, &error).isEmpty();
         return Outcome{extracted && !error.isEmpty(), error};
     },
     TargetAndReason},
    {"zvctl export-csv to a device",
     [](Rig& rig) {
         // Nothing is kept, since the device has no previous contents; the store's folder listing
         // is still compared.
         rig.source = rig.Path("p.zv");
         EXPECT_TRUE(MakeProject(rig.source, 1));
         // As root a device node of its own (one that is always full), so a fault replaces
         // nothing of the system's; others cannot replace /dev/full anyway.
         rig.target = rig.Path("full");
         if (::getuid() != 0 || ::mknod(QFile::encodeName(rig.target).constData(), S_IFCHR | 0666,
                                        ::makedev(1, 7)) != 0)
             rig.target = QStringLiteral("/dev/full");
         return QStringList{};
     },
     [](Rig& rig) {
         return FromTool(RunZvctl({"export-csv", rig.source, "--out", rig.target}));
     },
     [](Rig& rig) {
         // A device reports no space instead of a file too large, so the expected reason here is
         // ENOSPC.
         return QStringList{QFileInfo(rig.target).fileName(),
                            QString::fromLocal8Bit(std::strerror(ENOSPC))};
     },
     [](Rig& rig) {
         // The target must still be a character device afterwards: the tool wrote into it rather
         // than putting a new file in its place.
         struct stat info {};
         ASSERT_EQ(::stat(QFile::encodeName(rig.target).constData(), &info), 0);
         EXPECT_TRUE(S_ISCHR(info.st_mode)) << "the device node was replaced";
     }},
};

} // namespace

// Each row gets its own Rig inside the loop, so its windows, store and emulator end before the
// next row starts.
TEST(FullDisk, EveryWriteKeepsThePreviousFileAndSaysItFailed) {
    // As the program does at start; the tools it starts begin as from a shell and must
    // ignore the signal themselves.
    IgnoreFileSizeSignal();
    for (const Row& row : Rows) {
        SCOPED_TRACE(row.what);
        Rig rig;
        // Before the write the test records each kept file's bytes and the listing of its folder;
        // the QMap keeps one listing per folder even when several kept files share it.
        const QStringList kept = row.prepare(rig);
        QMap<QString, QByteArray> before;
        QMap<QString, QStringList> folders;
        for (const QString& file : kept) {
            before[file] = ReadFile(file);
            folders[QFileInfo(file).path()] = Entries(QFileInfo(file).path());
        }
        // The store's folder is always listed, so rows that keep nothing are still checked for
        // leftover files.
        folders[rig.store.dir.path()] = Entries(rig.store.dir.path());
        Outcome outcome;
        {
            // The limit holds only for this block and ends before the checks, so reading the files
            // afterwards is not limited.
            FileSizeLimit limit(SizeLimit);
            outcome = row.write(rig);
        }
        EXPECT_TRUE(outcome.reported) << qPrintable(outcome.said);
        for (const QString& part : row.says(rig))
            EXPECT_TRUE(outcome.said.contains(part)) << qPrintable(outcome.said);
        for (const QString& file : kept)
            EXPECT_TRUE(ReadFile(file) == before[file])
                << qPrintable(file) << " holds " << ReadFile(file).size() << " bytes, not the "
                << before[file].size() << " it held";
        // Any entry added or removed in a listed folder, such as a leftover temporary file, fails
        // the row.
        for (auto folder = folders.cbegin(); folder != folders.cend(); ++folder)
            EXPECT_EQ(Entries(folder.key()), folder.value())
                << "left behind in " << qPrintable(folder.key());
        // The row's own check runs last, after the general checks.
        row.check(rig);
    }
}
