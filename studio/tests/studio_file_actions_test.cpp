// The studio's file actions as a publisher meets them, through the menus and the dialogs they
// open: New compilation, Open, Save and Save a copy, each answered Yes, No, Cancel or closed, and
// each with the disk failing at every step. Nothing the publisher made is ever replaced, cut or
// lost without being asked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ini/profile_parser.h"
#include "host/tests/disk_fault_posix.h"
#include "studio/qt/picture_panel.h"
#include "studio/tests/studio_test_support.h"

namespace pelldrake::studio {
namespace {

namespace fs = std::filesystem;
using test_support::DiskCall;
using test_support::DiskFault;
using tests::Answer;
using tests::Answers;
using tests::Names;
using tests::ReadFile;
using tests::StudioTest;
using tests::WriteFile;

// A folder the publisher chose for a new compilation, holding what it held before.
class NewCompilationTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        fs::create_directory(target);
        qputenv("PELLDRAKE_WINDOWS_PROGRAMS", QByteArray::fromStdString(programs.string()));
        fs::create_directory(programs);
        WriteFile(programs / "Pelldrake.exe", "MZ the studio's launcher");
    }
    void TearDown() override {
        qunsetenv("PELLDRAKE_WINDOWS_PROGRAMS");
        StudioTest::TearDown();
    }

    // Chooses File, New compilation... and answers as given; what the dialogs said.
    QStringList New(std::vector<Answer> answers) {
        Answers given(std::move(answers));
        EXPECT_TRUE(Choose("File/New compilation..."));
        return given.Texts();
    }

    fs::path target = scratch.Root() / "target";
    fs::path programs = scratch.Root() / "windows";
};

// Every way out of the prompts on the way to a new compilation writes nothing: the folder
// chooser and the name prompt, cancelled or closed.
TEST_F(NewCompilationTest, CancelledOrClosedPromptsWriteNothing) {
    const struct {
        const char* what;
        std::vector<Answer> answers;
    } cases[] = {
        {"the folder chooser cancelled", {Answer::Cancel()}},
        {"the folder chooser closed", {Answer::Close()}},
        {"the name prompt cancelled", {Answer::Path(target), Answer::Cancel()}},
        {"the name prompt closed", {Answer::Path(target), Answer::Close()}},
        {"an empty name refused, then cancelled",
         {Answer::Path(target), Answer::Text(""), Answer::Button(QMessageBox::Ok),
          Answer::Cancel()}},
        {"a blank name refused, then closed",
         {Answer::Path(target), Answer::Text("   "), Answer::Button(QMessageBox::Ok),
          Answer::Close()}},
    };
    for (const auto& c : cases) {
        const QStringList said = New(c.answers);
        EXPECT_EQ(said.size(), static_cast<int>(c.answers.size())) << c.what;
        EXPECT_TRUE(fs::is_empty(target)) << c.what;
        EXPECT_FALSE(document.IsOpen()) << c.what;
    }
    const QStringList refused =
        New({Answer::Path(target), Answer::Text(""), Answer::Button(QMessageBox::Ok),
             Answer::Cancel()});
    EXPECT_TRUE(refused.value(2).contains("needs a name")) << refused.join("\n").toStdString();
}

TEST_F(NewCompilationTest, AnEmptyFolderIsLaidOutAndOpened) {
    const QStringList said = New({Answer::Path(target), Answer::Text("Sammlung")});
    EXPECT_EQ(said.size(), 2) << said.join("\n").toStdString();
    EXPECT_EQ(Names(target), (std::vector<std::string>{"Manuals", "Pelldrake.exe",
                                                       "Pelldrake.ini", "dosbox-0.74"}));
    EXPECT_EQ(ReadFile(target / "Pelldrake.ini"), "[Launcher]\r\nName=Sammlung\r\n");
    EXPECT_EQ(ReadFile(target / "Pelldrake.exe"), "MZ the studio's launcher");
    EXPECT_EQ(document.Folder().toStdString(), target.string());
    EXPECT_FALSE(document.IsModified());
}

// A folder that holds a compilation, its INI file named in any case, is never made anew: the
// studio offers to open it, and its files stay byte for byte.
TEST_F(NewCompilationTest, AFolderHoldingACompilationIsOfferedForOpeningNeverReplaced) {
    for (const char* iniName : {"Pelldrake.ini", "PELLDRAKE.INI"}) {
        const std::string own = "[Launcher]\r\nName=Meine\r\n; my own notes\r\n";
        WriteFile(target / iniName, own);
        WriteFile(target / "Pelldrake.exe", "MZ my own launcher");
        const std::vector<std::string> before = Names(target);
        const QString openBefore = document.Folder();

        const QStringList cancelled = New({Answer::Path(target), Answer::Cancel()});
        ASSERT_EQ(cancelled.size(), 2) << iniName;
        EXPECT_TRUE(cancelled[1].contains("holds a compilation already")) << cancelled[1].toStdString();
        EXPECT_EQ(document.Folder(), openBefore);

        const QStringList opened = New({Answer::Path(target), Answer::Button(QMessageBox::Open)});
        EXPECT_EQ(opened.size(), 2) << iniName;
        EXPECT_EQ(document.Folder().toStdString(), target.string());
        EXPECT_EQ(document.State().compilation.name, "Meine");
        EXPECT_EQ(ReadFile(target / iniName), own);
        EXPECT_EQ(ReadFile(target / "Pelldrake.exe"), "MZ my own launcher");
        EXPECT_EQ(Names(target), before);

        // Cancelled with a compilation open, the studio stays on it.
        fs::remove_all(target);
        fs::create_directory(target);
        document.Open(QString::fromStdString(folder.string()));
    }
}

// A folder that holds other things: the studio asks; answered No, nothing is written; answered
// Yes, only what is not there yet is made (found regardless of case, as a disc's MANUALS), and
// the studio says what it left as it was.
TEST_F(NewCompilationTest, ANonEmptyFolderKeepsWhatItHolds) {
    fs::create_directories(target / "MANUALS");
    fs::create_directories(target / "DOSBOX-0.74");
    WriteFile(target / "DOSBOX-0.74" / "readme.txt", "my own notes on DOSBox");
    WriteFile(target / "PELLDRAKE.EXE", "MZ my own launcher");
    WriteFile(target / "Spiel.txt", "a game's notes");
    const std::vector<std::string> before = Names(target);

    for (const Answer& no : {Answer::Button(QMessageBox::No), Answer::Close()}) {
        const QStringList said = New({Answer::Path(target), no});
        ASSERT_EQ(said.size(), 2);
        EXPECT_TRUE(said[1].contains("is not empty")) << said[1].toStdString();
        EXPECT_EQ(Names(target), before);
    }

    const QStringList said = New({Answer::Path(target), Answer::Button(QMessageBox::Yes),
                                  Answer::Text("Sammlung"), Answer::Button(QMessageBox::Ok)});
    ASSERT_EQ(said.size(), 4) << said.join("\n").toStdString() << " " << Names(target).size();
    EXPECT_TRUE(said[3].contains("left as they were")) << said[3].toStdString();
    for (const char* kept : {"Manuals", "dosbox-0.74/README.txt", "Pelldrake.exe"}) {
        EXPECT_TRUE(said[3].contains(kept)) << kept << ": " << said[3].toStdString();
    }
    EXPECT_EQ(Names(target), (std::vector<std::string>{"DOSBOX-0.74", "MANUALS", "PELLDRAKE.EXE",
                                                       "Pelldrake.ini", "Spiel.txt"}));
    EXPECT_EQ(ReadFile(target / "DOSBOX-0.74" / "readme.txt"), "my own notes on DOSBox");
    EXPECT_EQ(ReadFile(target / "PELLDRAKE.EXE"), "MZ my own launcher");
    EXPECT_EQ(ReadFile(target / "Pelldrake.ini"), "[Launcher]\r\nName=Sammlung\r\n");
}

// File, Open on a folder without Pelldrake.ini: the studio says it is no compilation yet and offers
// to make one there; answered No it opens it as it is, and the check says the file is missing.
TEST_F(NewCompilationTest, OpeningAFolderWithoutACompilationOffersToMakeOne) {
    const auto open = [&](std::vector<Answer> answers) {
        Answers given(std::move(answers));
        EXPECT_TRUE(Choose("File/Open..."));
        return given.Texts();
    };
    const QStringList cancelled = open({Answer::Path(target), Answer::Cancel()});
    ASSERT_EQ(cancelled.size(), 2);
    EXPECT_TRUE(cancelled[1].contains("holds no Pelldrake.ini")) << cancelled[1].toStdString();
    EXPECT_FALSE(document.IsOpen());

    EXPECT_EQ(open({Answer::Path(target), Answer::Button(QMessageBox::No)}).size(), 2);
    EXPECT_EQ(document.Folder().toStdString(), target.string());
    EXPECT_TRUE(fs::is_empty(target));
    ASSERT_TRUE(QTest::qWaitFor([&] { return document.FindingsCurrent(); }));
    EXPECT_FALSE(FindingTexts().filter("There is no Pelldrake.ini").isEmpty())
        << FindingTexts().join("\n").toStdString();
    EXPECT_TRUE(FindingTexts().filter("[Launcher]").isEmpty())
        << FindingTexts().join("\n").toStdString();

    EXPECT_EQ(open({Answer::Path(target), Answer::Button(QMessageBox::Yes), Answer::Text("Neu")})
                  .size(),
              3);
    EXPECT_EQ(ReadFile(target / "Pelldrake.ini"), "[Launcher]\r\nName=Neu\r\n");
    EXPECT_TRUE(fs::exists(target / "Pelldrake.exe"));
}

// A hand-written INI file far beyond a mebibyte is read whole, and saved with every byte outside
// the edited value kept.
TEST_F(StudioTest, ALargeIniFileIsKeptWhole) {
    std::string notes = "\r\n[Notizen]\r\n";
    for (int line = 0; notes.size() < 1258000; ++line) {
        notes += "Zeile" + std::to_string(line) + "=eine lange Notiz des Herausgebers, Nummer " +
                 std::to_string(line) + "\r\n";
    }
    const std::string original = Ini() + notes;
    WriteFile(folder / "Pelldrake.ini", original);
    OpenThroughTheMenu(folder);
    Type("Slot 1 title", "Neu");
    Answers answers({Answer::Button(QMessageBox::Save)});
    ASSERT_TRUE(Choose("File/Save"));
    std::string expected = original;
    const std::string title = "Kr\xF6te im Nebel (DOS)";
    expected.replace(expected.find(title), title.size(), "Neu");
    const std::string saved = Ini();
    EXPECT_EQ(saved.size(), expected.size());
    EXPECT_TRUE(saved == expected) << "differs from byte "
                                   << std::mismatch(saved.begin(), saved.end(), expected.begin(),
                                                    expected.end())
                                              .first -
                                          saved.begin();
}

// Pelldrake.ini or gameart.bmp that cannot be read (a failing disc) is no missing file: the
// compilation opens read-only and says why, a save writes nothing, and a copy is offered only
// where it can be made from what was read.
TEST_F(StudioTest, AFileThatCannotBeReadOpensTheCompilationReadOnly) {
    const std::string original = Ini();
    const struct {
        const char* file;
        bool canCopy;
    } cases[] = {{"Pelldrake.ini", false}, {"gameart.bmp", true}};
    for (const auto& c : cases) {
        {
            DiskFault failing(DiskCall::kOpen, EIO, 0, c.file);
            OpenThroughTheMenu(folder);
        }
        EXPECT_TRUE(document.ReadOnly()) << c.file;
        EXPECT_TRUE(Notice().contains(QString(c.file) + " cannot be read (Input/output error)"))
            << Notice().toStdString();
        EXPECT_EQ(CanChoose("File/Save a copy to..."), c.canCopy) << c.file;

        Type("Compilation name", "Neu");
        {
            Answers told({Answer::Button(QMessageBox::Ok)});
            ASSERT_TRUE(Choose("File/Save"));
            ASSERT_EQ(told.Answered(), 1);
            EXPECT_TRUE(told.Text().contains("cannot be saved here")) << told.Text().toStdString();
            EXPECT_EQ(told.Text().contains("Save a copy to..."), c.canCopy);
        }
        EXPECT_EQ(Ini(), original);
        Answers discard({Answer::Button(QMessageBox::Discard)});
        document.UndoStack().setClean();
    }
}

// Save a copy of a compilation with a file in it that cannot be read: the copy holds all the
// rest, says what it lacks, and the studio stays on the original.
TEST_F(StudioTest, ACopyThatLacksFilesSaysSoAndIsNotOpened) {
    ASSERT_EQ(mkfifo((folder / "Manuals" / "pipe").c_str(), 0600), 0);
    OpenThroughTheMenu(folder);
    const fs::path copy = scratch.Root() / "copy";
    fs::create_directory(copy);
    QStringList said;
    {
        DiskFault failing(DiskCall::kOpen, EIO, 0, "gameart.bmp");
        Answers answers({Answer::Path(copy), Answer::Button(QMessageBox::Ok)});
        ASSERT_TRUE(Choose("File/Save a copy to..."));
        said = answers.Texts();
    }
    ASSERT_EQ(said.size(), 2);
    EXPECT_TRUE(said[1].contains("lacks what could not be read")) << said[1].toStdString();
    EXPECT_TRUE(said[1].contains("gameart.bmp: Input/output error")) << said[1].toStdString();
    EXPECT_TRUE(said[1].contains("pipe: it is no file")) << said[1].toStdString();
    EXPECT_EQ(document.Folder().toStdString(), folder.string());
    EXPECT_TRUE(fs::exists(copy / "Pelldrake.ini"));
    EXPECT_TRUE(fs::exists(copy / "Sternenf\xC3\xA4nger" / "Sternenf\xC3\xA4nger.html"));
    EXPECT_FALSE(fs::exists(copy / "gameart.bmp"));
}

// Save a copy into a folder inside the compilation would copy it into itself; a link that leads
// back up is copied as a link; a copy the disk cannot take leaves nothing behind.
TEST_F(StudioTest, ACopyIsRefusedInsideItselfCopiesLinksAsLinksAndLeavesNothingOnFailure) {
    fs::create_directory_symlink("..", folder / "Sternenf\xC3\xA4nger" / "UP");
    fs::create_directory(folder / "inside");
    OpenThroughTheMenu(folder);
    {
        Answers answers({Answer::Path(folder / "inside"), Answer::Button(QMessageBox::Ok)});
        ASSERT_TRUE(Choose("File/Save a copy to..."));
        ASSERT_EQ(answers.Answered(), 2);
        EXPECT_TRUE(answers.Texts()[1].contains("is inside")) << answers.Texts()[1].toStdString();
    }
    EXPECT_TRUE(fs::is_empty(folder / "inside"));

    const fs::path copy = scratch.Root() / "copy";
    fs::create_directory(copy);
    for (const DiskCall call : {DiskCall::kWrite, DiskCall::kRename}) {
        DiskFault full(call, ENOSPC, call == DiskCall::kWrite ? 3 : 0);
        Answers answers({Answer::Path(copy), Answer::Button(QMessageBox::Ok)});
        ASSERT_TRUE(Choose("File/Save a copy to..."));
        ASSERT_EQ(answers.Answered(), 2);
        EXPECT_TRUE(answers.Texts()[1].contains("No copy was saved")) << answers.Texts()[1].toStdString();
        EXPECT_TRUE(answers.Texts()[1].contains("the disk is full")) << answers.Texts()[1].toStdString();
        EXPECT_TRUE(fs::is_empty(copy));
        EXPECT_EQ(document.Folder().toStdString(), folder.string());
    }

    fs::remove(folder / "inside");
    Answers answers({Answer::Path(copy)});
    ASSERT_TRUE(Choose("File/Save a copy to..."));
    EXPECT_EQ(answers.Answered(), 1) << answers.Texts().join("\n").toStdString();
    EXPECT_EQ(fs::read_symlink(copy / "Sternenf\xC3\xA4nger" / "UP"), "..");
    EXPECT_EQ(document.Folder().toStdString(), copy.string());
}

// The disk failing at each step of File, Save: the message names the file and the cause, the
// old file stays whole, no temporary file stays behind, and the changes are still unsaved.
TEST_F(StudioTest, ASaveTheDiskFailsSaysWhyAndKeepsTheOldFile) {
    const std::string original = Ini();
    const std::vector<std::string> before = Names(folder);
    OpenThroughTheMenu(folder);
    Type("Compilation name", "Neu");
    const struct {
        const char* step;
        DiskCall call;
        int error;
        const char* cause;
    } cases[] = {
        {"the temporary file cannot be created", DiskCall::kMkstemp, EACCES, "Permission denied"},
        {"a write fails", DiskCall::kWrite, EIO, "Input/output error"},
        {"the disk is full", DiskCall::kWrite, ENOSPC, "the disk is full"},
        {"fsync fails", DiskCall::kFsync, EIO, "Input/output error"},
        {"the rename fails", DiskCall::kRename, EXDEV, "Invalid cross-device link"},
    };
    for (const auto& c : cases) {
        DiskFault fault(c.call, c.error);
        Answers answers({Answer::Button(QMessageBox::Save), Answer::Button(QMessageBox::Ok)});
        ASSERT_TRUE(Choose("File/Save"));
        ASSERT_EQ(answers.Answered(), 2) << c.step;
        const QString said = answers.Texts()[1];
        EXPECT_TRUE(said.startsWith("Pelldrake.ini was not saved")) << c.step << ": " << said.toStdString();
        EXPECT_TRUE(said.contains(QString::fromStdString(folder.string()))) << said.toStdString();
        EXPECT_TRUE(said.contains(c.cause)) << c.step << ": " << said.toStdString();
        EXPECT_EQ(Ini(), original) << c.step;
        EXPECT_EQ(Names(folder), before) << c.step;
        EXPECT_TRUE(document.IsModified()) << c.step;
    }

    // Once the new file is in place, a folder the disk does not confirm is said, and the save
    // counts.
    DiskFault unconfirmed(DiskCall::kFsync, EIO, 1);
    Answers answers({Answer::Button(QMessageBox::Save), Answer::Button(QMessageBox::Ok)});
    ASSERT_TRUE(Choose("File/Save"));
    ASSERT_EQ(answers.Answered(), 2);
    EXPECT_TRUE(answers.Texts()[1].contains("Saved, but the disk did not confirm"))
        << answers.Texts()[1].toStdString();
    EXPECT_EQ(ParseProfileString(Ini(), "Launcher", "Name"), "Neu");
    EXPECT_FALSE(document.IsModified());
}

// The picture cannot be written after Pelldrake.ini was: the message says which was saved.
TEST_F(StudioTest, APictureThatCannotBeWrittenIsSaidApartFromTheIniFile) {
    QImage red(300, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    const fs::path png = scratch.Root() / "red.png";
    ASSERT_TRUE(red.save(QString::fromStdString(png.string())));
    OpenThroughTheMenu(folder);
    ASSERT_TRUE(window.Picture().ImportPictureFrom(QString::fromStdString(png.string())));
    Type("Compilation name", "Mit Bild");
    const std::string oldPicture = ReadFile(folder / "gameart.bmp");
    DiskFault full(DiskCall::kMkstemp, ENOSPC, 0, "gameart.bmp");
    Answers answers({Answer::Button(QMessageBox::Save), Answer::Button(QMessageBox::Ok)});
    ASSERT_TRUE(Choose("File/Save"));
    ASSERT_EQ(answers.Answered(), 2);
    EXPECT_TRUE(answers.Texts()[1].startsWith("Pelldrake.ini was saved, but gameart.bmp was not"))
        << answers.Texts()[1].toStdString();
    EXPECT_TRUE(answers.Texts()[1].contains("the disk is full")) << answers.Texts()[1].toStdString();
    EXPECT_EQ(ParseProfileString(Ini(), "Launcher", "Name"), "Mit Bild");
    EXPECT_EQ(ReadFile(folder / "gameart.bmp"), oldPicture);
    EXPECT_TRUE(document.IsModified());
}

// Every prompt on the way to a save, cancelled or closed, writes nothing: the warning of the
// compilation's errors and the question about a file changed outside the studio.
TEST_F(StudioTest, CancelledOrClosedSavePromptsWriteNothing) {
    OpenThroughTheMenu(folder);
    Type("Compilation name", "Neu");
    const std::string original = Ini();
    for (const Answer& out : {Answer::Cancel(), Answer::Close()}) {
        Answers answers({out});
        ASSERT_TRUE(Choose("File/Save"));
        EXPECT_EQ(answers.Answered(), 1);
        EXPECT_TRUE(answers.Text().contains("errors the player would meet"));
        EXPECT_EQ(Ini(), original);
    }
    WriteFile(folder / "Pelldrake.ini", original + "; changed outside\r\n");
    for (const Answer& out : {Answer::Cancel(), Answer::Close()}) {
        Answers answers({Answer::Button(QMessageBox::Save), out});
        ASSERT_TRUE(Choose("File/Save"));
        ASSERT_EQ(answers.Answered(), 2);
        EXPECT_TRUE(answers.Texts()[1].contains("changed outside the studio"));
        EXPECT_EQ(Ini(), original + "; changed outside\r\n");
        EXPECT_EQ(document.State().compilation.name, "Neu");
    }
}

// The game's and the manual's name prompts, cancelled or closed, copy nothing.
TEST_F(StudioTest, CancelledOrClosedCopyPromptsCopyNothing) {
    const fs::path game = scratch.Root() / "Spiel";
    fs::create_directories(game);
    WriteFile(game / "SPIEL.EXE", "MZ");
    const fs::path manual = scratch.Root() / "Anleitung.html";
    WriteFile(manual, "<html></html>");
    OpenThroughTheMenu(folder);
    const std::vector<std::string> before = Names(folder);
    const std::vector<std::string> manualsBefore = Names(folder / "Manuals");
    for (const Answer& out : {Answer::Cancel(), Answer::Close()}) {
        {
            Answers answers({Answer::Path(game), out});
            window.findChild<QWidget*>();
            Click("Add a game from a folder...");
            EXPECT_EQ(answers.Answered(), 2);
        }
        {
            Answers answers({Answer::Path(manual), out});
            Click("Choose...");
            EXPECT_EQ(answers.Answered(), 2);
        }
        EXPECT_EQ(Names(folder), before);
        EXPECT_EQ(Names(folder / "Manuals"), manualsBefore);
        EXPECT_EQ(document.State().compilation.slotCount, 3);
        EXPECT_FALSE(document.IsModified());
    }
}

// A disc's MANUALS is the compilation's Manuals: a manual is copied into it, and no second
// folder is made beside it.
TEST_F(StudioTest, AManualGoesIntoManualsWhateverItsCase) {
    fs::rename(folder / "Manuals", folder / "MANUALS");
    const fs::path manual = scratch.Root() / "Anleitung.html";
    WriteFile(manual, "<html>manual</html>");
    OpenThroughTheMenu(folder);
    Answers answers({Answer::Path(manual), Answer::Proposal()});
    Click("Choose...");
    ASSERT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
    EXPECT_EQ(ReadFile(folder / "MANUALS" / "Anleitung.html"), "<html>manual</html>");
    EXPECT_FALSE(fs::exists(folder / "Manuals"));
    EXPECT_EQ(document.State().compilation.manual, "Anleitung.html");
}

}  // namespace
}  // namespace pelldrake::studio
