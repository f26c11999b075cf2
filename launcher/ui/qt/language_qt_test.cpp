// The launcher in the desktop's language: its own messages in English, or in German where the
// test program's desktop speaks German (--language=de); the dialog's texts are the publisher's
// and the same in every language.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/files/host_path.h"
#include "core/start/start_plan.h"
#include "host/disk_files.h"
#include "res/resource.h"
#include "ui/launcher_app.h"
#include "ui/posix/start_texts_posix.h"
#include "ui/qt/command_line_texts_qt.h"
#include "ui/qt/compilation_chooser_qt.h"
#include "ui/qt/test_driver_qt.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/tests/test_driver.h"

namespace pelldrake::ui::testing {
namespace {

namespace fs = std::filesystem;

// A text as the user reads it in each language.
struct Said {
    std::string english;
    std::string german;
};

// Every test language but "de", the empty one included, gets the English text.
const std::string& InTestLanguage(const Said& said) {
    return TestLanguage() == "de" ? said.german : said.english;
}

// Starts the launcher in the current folder and runs script inside its dialog, then quits it.
void RunLauncher(const std::function<void(Dialog&)>& script) {
    // The script is queued before InitInstance is called, because that call returns only once the
    // dialog has closed. Queued after it, the script would find no dialog, and nothing would click
    // Cancel.
    Post([&] {
        Dialog* dialog = ActiveDialog();
        ASSERT_NE(dialog, nullptr) << "the launcher dialog did not open";
        script(*dialog);
        // An ASSERT that fails inside script returns from script alone, so Cancel is still clicked
        // and InitInstance can return.
        Click(*dialog, kIdCancel);
    });
    LauncherApp app;
    EXPECT_FALSE(app.InitInstance());
    // A quit request left pending would make later modal loops return at once and keep message
    // boxes from showing, in this test and in the ones after it in the same process.
    DiscardQuitRequest();
}

// Makes two starts fail for different reasons, a missing program and parameters with an unclosed
// quote, and compares each message box with the wording of the test language.
TEST(LauncherLanguage, AFailedStartIsToldInTheDesktopsLanguage) {
    Compilation compilation;
    compilation.WriteIni("[Launcher]\r\nName=" + UniqueName("Sprache") +
                         "\r\nNumButtons=2\r\nGame1Name=Fehlt\r\nGame1Path=Spiel\r\n"
                         "Game1Exe=fehlt.exe\r\nGame2Name=Kaputt\r\nGame2Path=Spiel\r\n"
                         "Game2Exe=run.sh\r\nGame2Cmd=\"-level 3\r\n");
    // The second game's program exists, so its start fails over the parameters and not over a
    // missing file.
    compilation.PlaceStandIn("Spiel/run.sh");
    const std::string folder = (compilation.Root() / "Spiel").string();
    // The German quotation marks are written as UTF-8 bytes: E2 80 9E opens and E2 80 9C closes.
    const Said missing{"\"" + folder + "/fehlt.exe\" was not found.",
                       "\xE2\x80\x9E" + folder + "/fehlt.exe\xE2\x80\x9C wurde nicht gefunden."};
    // Of the two quotes before -level 3, the first belongs to the message and the second is the
    // unclosed one from Game2Cmd, quoted back as it stands in the INI file.
    const Said unreadable{
        "The parameters \"\"-level 3\" of \"" + folder +
            "/run.sh\" cannot be read: a quote is not closed.",
        "Die Parameter \xE2\x80\x9E\"-level 3\xE2\x80\x9C von \xE2\x80\x9E" + folder +
            "/run.sh\xE2\x80\x9C k\xC3\xB6nnen nicht gelesen werden: Ein Anf\xC3\xBChrungszeichen "
            "ist nicht geschlossen."};
    RunLauncher([&](Dialog& dialog) {
        for (const auto& [button, said] :
             {std::pair{IDC_START1, missing}, std::pair{IDC_START2, unreadable}}) {
            std::optional<MessageBoxSeen> shown;
            // Queued before the click, since the click does not return while the message box is
            // open. If no box comes, shown stays empty and the ASSERT below reports which message
            // was expected.
            Post([&] { shown = DismissMessageBox(); });
            Click(dialog, button);
            ASSERT_TRUE(shown.has_value()) << said.english;
            EXPECT_EQ(shown->text, InTestLanguage(said));
            EXPECT_EQ(shown->caption, "Pelldrake");
        }
    });
}

TEST(LauncherLanguage, TheDialogsTextsAreThePublishersInEveryLanguage) {
    Compilation compilation;
    const std::string name = UniqueName("Gleich");
    compilation.WriteIni("[Launcher]\r\nName=" + name + "\r\nNumButtons=1\r\nGame1Name=Eins\r\n");
    RunLauncher([&](Dialog& dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_START1), "Starten");
        EXPECT_EQ(ItemText(dialog, IDC_MANUAL), "Handbuch");
        EXPECT_EQ(ItemText(dialog, kIdCancel), "Beenden");
        // The sharp s is the single byte DF, not the UTF-8 pair C3 9F that the launcher's own
        // German messages would use. The literal is split because the e after it would be read as
        // another hex digit of the escape.
        EXPECT_EQ(ItemText(dialog, IDC_CLOSE_ON_START),
                  "Launcher beim Starten schlie\xDF"
                  "en");
        EXPECT_EQ(Caption(dialog), name);
    });
    // A second launcher of the compilation is refused with the same words in every language.
    NamedMutex first = platform::CreateNamedMutex(name);
    // Holding the mutex named after the INI file's Name stands in for a launcher that is already
    // running, so first has to live until InitInstance has returned.
    ASSERT_TRUE(first.IsValid());
    std::optional<MessageBoxSeen> seen;
    Post([&] { seen = DismissMessageBox(); });
    LauncherApp second;
    // InitInstance returns false after an ordinary run too, as in RunLauncher, so it is the
    // message box below that shows the refusal.
    EXPECT_FALSE(second.InitInstance());
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->text, "Application is already running.");
    EXPECT_EQ(seen->caption, "Error");
}

TEST(LauncherLanguage, TheChooserAndQtsOwnButtonsSpeakTheDesktopsLanguage) {
    Compilation compilation;
    const fs::path empty = compilation.Root() / "leer";
    fs::create_directories(empty);
    std::optional<MessageBoxSeen> note;
    QString title;
    QString open;
    QString cancel;
    // The first chooser takes a folder without a compilation, the note comes, then the second
    // chooser is cancelled.
    Post([&] {
        // The cast gives null if the active modal widget is missing or of another class, so a
        // wrong window fails the test here.
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr) << "no folder chooser shown";
        title = chooser->windowTitle();
        const auto* buttons = chooser->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        // Where the button box has no standard Open button, the label of the accept button is read
        // instead. All texts are taken now, while this chooser is still open.
        open = buttons->button(QDialogButtonBox::Open) != nullptr
                   ? buttons->button(QDialogButtonBox::Open)->text()
                   : chooser->labelText(QFileDialog::Accept);
        cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        // The note comes up once this chooser has closed; the chooser after it is cancelled.
        Post([&] {
            note = DismissMessageBox();
            Post([] {
                auto* again = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(again, nullptr) << "the chooser did not come again";
                again->reject();
            });
        });
        chooser->setDirectory(QString::fromStdString(empty.string()));
        // QFileDialog::accept is protected, so it is called by name through the meta-object. The
        // follow-up task is queued before this, as the chooser closes here.
        QMetaObject::invokeMethod(chooser, "accept");
    });
    const std::optional<std::string> chosen = qt::ChooseCompilationFolder(
        compilation.Root().string(),
        [](const std::string& folder) { return HoldsLauncherIni(DiskFiles(), folder); });
    // Cancelling the second chooser gives no folder; the empty one taken first is not returned.
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_EQ(title.toStdString(),
              InTestLanguage({"Pelldrake: the compilation's folder or disc image",
                              "Pelldrake: Ordner oder Abbild der Sammlung"}));
    // The literal is split after \x96 because the f that follows is a hex digit too.
    EXPECT_EQ(open.toStdString(), InTestLanguage({"Open",
                                                  "\xC3\x96"
                                                  "ffnen"}));
    // Button texts can carry an & that marks the shortcut letter, which is not part of the word
    // compared.
    EXPECT_EQ(cancel.remove('&').toStdString(), InTestLanguage({"Cancel", "Abbrechen"}));
    ASSERT_TRUE(note.has_value());
    EXPECT_EQ(
        note->text,
        InTestLanguage({"There is no Pelldrake.ini in \"" + empty.string() +
                            "\". Choose the folder of a compilation: the one that holds "
                            "Pelldrake.ini.",
                        "In \xE2\x80\x9E" + empty.string() +
                            "\xE2\x80\x9C gibt es keine Pelldrake.ini. W\xC3\xA4hlen Sie den "
                            "Ordner einer Sammlung: den, der die Pelldrake.ini enth\xC3\xA4lt."}));
}

TEST(LauncherLanguage, TheCommandLineIsAnsweredInTheDesktopsLanguage) {
    LauncherArguments twoFolders = ParseLauncherArguments({"eins", "zwei"});
    LauncherArguments unknown = ParseLauncherArguments({"--bogus"});
    EXPECT_EQ(
        qt::BadUsageText(unknown),
        InTestLanguage({"unknown option '--bogus'", "unbekannte Option \xC2\xBB--bogus\xC2\xAB"}));
    EXPECT_EQ(qt::BadUsageText(twoFolders),
              InTestLanguage(
                  {"only one folder can be given", "es kann nur ein Ordner angegeben werden"}));
    // A folder's name keeps its bytes, whatever their encoding.
    EXPECT_EQ(
        qt::NoCompilationText("/media/Spiele f\xFCr %2"),
        InTestLanguage({"there is no Pelldrake.ini in '/media/Spiele f\xFCr %2'",
                        "in \xC2\xBB/media/Spiele f\xFCr %2\xC2\xAB gibt es keine Pelldrake.ini"}));
    // So does an image's, and the reader's words stay as they are.
    EXPECT_EQ(qt::ImageRefusedText("/media/Spiele f\xFCr %2.chd", "x.chd: not read"),
              InTestLanguage({"cannot open the disc image '/media/Spiele f\xFCr %2.chd': x.chd: "
                              "not read",
                              "das Abbild \xC2\xBB/media/Spiele f\xFCr %2.chd\xC2\xAB kann nicht "
                              "ge\xC3\xB6"
                              "ffnet werden: x.chd: not read"}));
    const std::string usage = qt::LauncherUsageText("pelldrake");
    // With a start position of 0, rfind can match only at the very beginning, so the result is 0
    // exactly when the usage text starts with this line.
    EXPECT_EQ(usage.rfind(InTestLanguage({"Usage: pelldrake [FOLDER | IMAGE]\n",
                                          "Aufruf: pelldrake [ORDNER | ABBILD]\n"}),
                          0),
              0u)
        << usage;
    for (const char* option : {"-h, --help", "--version"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

// The English of every start message is the start plans' own English, which the check and the
// studio show.
TEST(StartTexts, AreInEnglishWhatTheStartPlansSay) {
    // StartProblemText is compared as the English wording, so a run in any other language has
    // nothing to match.
    if (!TestLanguage().empty()) {
        GTEST_SKIP() << "English only";
    }
    using Kind = StartProblem::Kind;
    using Opened = StartProblem::Opened;
    std::vector<StartProblem> problems;
    // NothingOpens is absent here because the loop below builds it once for each value of opened.
    for (Kind kind : {Kind::FileMissing, Kind::UnreadableParameters, Kind::NoWine, Kind::NoOpener,
                      Kind::NoDosBox, Kind::DosBoxCannotTake, Kind::NotOnImage, Kind::SnapCannotSee,
                      Kind::CannotStart, Kind::WineFailed}) {
        StartProblem problem;
        problem.kind = kind;
        // The %2 here and the %1 in the parameters would show up as a difference if the filling in
        // of one value touched the text of another.
        problem.file = "/media/Spiele f\xC3\xBCr %2/GAME.EXE";
        problem.parameters = "-x \"%1";
        problems.push_back(problem);
    }
    for (Opened opened : {Opened::Folders, Opened::WebPages, Opened::PdfDocuments,
                          Opened::TextFiles, Opened::Pictures, Opened::WordProcessorDocuments,
                          Opened::OtherExtension, Opened::NoExtension}) {
        StartProblem problem;
        problem.kind = Kind::NothingOpens;
        problem.file = "/media/Handbuch %1.xyz";
        problem.opened = opened;
        problem.extension = ".xyz";
        problems.push_back(problem);
    }
    for (const StartProblem& problem : problems) {
        EXPECT_EQ(posix::StartProblemMessage(problem), StartProblemText(problem));
    }
}

}  // namespace
}  // namespace pelldrake::ui::testing
