// The studio as a publisher uses it, on the offscreen platform: open the sample, edit, see the
// preview and the findings follow, save, undo, and the refusals and prompts on the way.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ini/profile_parser.h"
#include "core/picture/bitmap_file.h"
#include "core/text/text_encoding.h"
#include "host/base_directory.h"
#include "res/resource.h"
#include "studio/qt/preview_dialog.h"
#include "studio/qt/studio_document.h"
#include "studio/qt/studio_window.h"
#include "studio/tests/studio_test_support.h"
#include "testing/scratch_folder.h"
#include "ui/launcher_dialog.h"
#include "ui/qt/test_driver_qt.h"
#include "ui/tests/test_driver.h"

namespace pelldrake::studio {
namespace {

namespace fs = std::filesystem;
using tests::Answer;
using tests::Answers;
using tests::ReadFile;
using tests::StudioTest;

// Answers the message boxes that come up while the object lives, with buttons in turn, each once
// it is up; what the boxes said is kept.
class MessageBoxAnswer : public Answers {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button)
        : MessageBoxAnswer(std::vector<QMessageBox::StandardButton>{button}) {}
    explicit MessageBoxAnswer(const std::vector<QMessageBox::StandardButton>& buttons)
        : Answers(ButtonAnswers(buttons), Only::kMessageBoxes) {}

private:
    static std::vector<Answer> ButtonAnswers(const std::vector<QMessageBox::StandardButton>& buttons) {
        std::vector<Answer> answers;
        for (const QMessageBox::StandardButton button : buttons) {
            answers.push_back(Answer::Button(button));
        }
        return answers;
    }
};

TEST_F(StudioTest, AnEditedTitleShowsInThePreviewAndTheFindingsAndUndoes) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    EXPECT_EQ(PreviewText(IDC_TITLE1), "Kr\xF6te im Nebel (DOS)");

    Type("Slot 1 title", "Neuer Titel");
    EXPECT_EQ(PreviewText(IDC_TITLE1), "Neuer Titel");
    EXPECT_TRUE(document.IsModified());

    const int before = FindingTexts().filter("Slot 2 program").size();
    Type("Slot 2 program", "fehlt.exe");
    EXPECT_GT(FindingTexts().filter("Slot 2 program").size(), before)
        << FindingTexts().join("\n").toStdString();

    document.UndoStack().undo();
    document.UndoStack().undo();
    EXPECT_EQ(PreviewText(IDC_TITLE1), "Kr\xF6te im Nebel (DOS)");
    EXPECT_EQ(Field("Slot 1 title")->text(), QString::fromUtf8("Kr\xC3\xB6te im Nebel (DOS)"));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(StudioTest, SavesInWindows1252AndReadsItBack) {
    const std::string original = Ini();
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    Type("Compilation name", QString::fromUtf8("Sch\xC3\xB6ne Spiele \xE2\x82\xAC"));
    MessageBoxAnswer saveAnyway(QMessageBox::Save);  // the sample's DOS folders are not built here
    ASSERT_TRUE(window.Files().Save());
    EXPECT_FALSE(document.IsModified());
    const std::string saved = Ini();
    EXPECT_EQ(ParseProfileString(saved, "Launcher", "Name"), "Sch\xF6ne Spiele \x80");
    // Only the line of the name changed.
    EXPECT_EQ(saved, std::string(original).replace(original.find("Thornquill Klassiker-Sammlung"),
                                                   29, "Sch\xF6ne Spiele \x80"));

    StudioDocument again;
    ASSERT_EQ(again.Open(QString::fromStdString(folder.string())), std::nullopt);
    EXPECT_EQ(again.State().compilation.name, "Sch\xC3\xB6ne Spiele \xE2\x82\xAC");
}

TEST_F(StudioTest, RefusesACharacterOutsideWindows1252NamingTheField) {
    const std::string original = Ini();
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    Type("Slot 3 title", QString::fromUtf8("\xC5\x81\xC3\xB3"
                                           "d\xC5\xBA"));
    EXPECT_FALSE(FindingTexts().filter("Slot 3 title: cannot be saved").isEmpty())
        << FindingTexts().join("\n").toStdString();
    MessageBoxAnswer refusal(QMessageBox::Ok);
    EXPECT_FALSE(window.Files().Save());
    EXPECT_TRUE(refusal.Text().contains("Slot 3 title")) << refusal.Text().toStdString();
    EXPECT_EQ(Ini(), original);
}

TEST_F(StudioTest, AsksBeforeUnsavedChangesAreLost) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    Type("Manual", "anders.html");
    {
        MessageBoxAnswer cancel(QMessageBox::Cancel);
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(cancel.Text().contains("unsaved changes"));
    }
    EXPECT_TRUE(window.isVisible());
    MessageBoxAnswer discard(QMessageBox::Discard);
    EXPECT_TRUE(window.close());
}

TEST_F(StudioTest, AUtf8FileIsConvertedAsOneUndoableEdit) {
    std::ofstream(folder / "Pelldrake.ini", std::ios::binary | std::ios::trunc)
        << "[Launcher]\r\nName=F\xC3\xBCr alle\r\nNumButtons=0\r\n";
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    EXPECT_EQ(document.Encoding(), IniEncoding::kUtf8);
    EXPECT_FALSE(document.FileToSave().refusals.empty());
    // The preview shows what the Windows launcher would: the UTF-8 bytes as Windows-1252.
    EXPECT_EQ(ui::testing::Caption(*window.Preview().Dialog()), "F\xC3\xBCr alle");

    QPushButton* convert = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "Convert to Windows-1252") {
            convert = button;
        }
    }
    ASSERT_NE(convert, nullptr);
    convert->click();
    EXPECT_EQ(document.Encoding(), IniEncoding::kWindows1252);
    EXPECT_EQ(ui::testing::Caption(*window.Preview().Dialog()), "F\xFCr alle");
    MessageBoxAnswer saveAnyway(QMessageBox::Save);
    ASSERT_TRUE(window.Files().Save());
    EXPECT_EQ(Ini(), "[Launcher]\r\nName=F\xFCr alle\r\nNumButtons=0\r\n");

    document.UndoStack().undo();
    EXPECT_EQ(document.Encoding(), IniEncoding::kUtf8);
}

TEST_F(StudioTest, APelldrakeIniFromADiscIsEditedInPlace) {
    fs::rename(folder / "Pelldrake.ini", folder / "PELLDRAKE.INI");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    EXPECT_EQ(document.State().compilation.slotCount, 3);
    Type("Slot 2 parameters", "-x");
    MessageBoxAnswer saveAnyway(QMessageBox::Save);
    ASSERT_TRUE(window.Files().Save());
    EXPECT_FALSE(fs::exists(folder / "Pelldrake.ini"));
    EXPECT_EQ(ParseProfileString(ReadFile(folder / "PELLDRAKE.INI"), "Launcher", "Game2Cmd"), "-x");
}

TEST_F(StudioTest, ANewCompilationIsLaidOutWithTheWindowsLauncher) {
    const fs::path programs = scratch.Root() / "windows";
    fs::create_directory(programs);
    std::ofstream(programs / "Pelldrake.exe", std::ios::binary) << "MZ launcher";
    qputenv("PELLDRAKE_WINDOWS_PROGRAMS", QByteArray::fromStdString(programs.string()));
    const fs::path made = scratch.Root() / "new";
    fs::create_directory(made);
    // Before, with no compilation open, there is nothing to edit.
    EXPECT_FALSE(Field("Compilation name")->isEnabled());
    {
        Answers answers({Answer::Path(made), Answer::Text(QString::fromUtf8("Neue Sammlung f\xC3\xBCr alle"))});
        ASSERT_TRUE(Choose("File/New compilation..."));
        EXPECT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
    }
    EXPECT_EQ(ReadFile(made / "Pelldrake.ini"), "[Launcher]\r\nName=Neue Sammlung f\xFCr alle\r\n");
    EXPECT_TRUE(fs::is_directory(made / "Manuals"));
    EXPECT_NE(ReadFile(made / "dosbox-0.74" / "README.txt").find("DosBoxEULA.txt"),
              std::string::npos);
    EXPECT_EQ(ReadFile(made / "Pelldrake.exe"), "MZ launcher");
    EXPECT_EQ(document.Folder().toStdString(), made.string());
    EXPECT_TRUE(Field("Compilation name")->isEnabled());

    const fs::path without = scratch.Root() / "without";
    fs::create_directory(without);
    qputenv("PELLDRAKE_WINDOWS_PROGRAMS", QByteArray::fromStdString((scratch.Root() / "none").string()));
    {
        Answers answers({Answer::Path(without), Answer::Text("Ohne"), Answer::Button(QMessageBox::Ok)});
        ASSERT_TRUE(Choose("File/New compilation..."));
        ASSERT_EQ(answers.Answered(), 3);
        EXPECT_TRUE(answers.Texts()[2].contains("without Pelldrake.exe")) << answers.Texts()[2].toStdString();
    }
    qunsetenv("PELLDRAKE_WINDOWS_PROGRAMS");
    EXPECT_EQ(document.Folder().toStdString(), without.string());
}

TEST_F(StudioTest, ACopyTakesTheWholeCompilationWithTheEditsAndLeavesTheOriginal) {
    const std::string original = Ini();
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    Type("Compilation name", "Kopie");
    const fs::path copy = scratch.Root() / "copy";
    fs::create_directory(copy);
    {
        Answers answers({Answer::Path(copy)});
        ASSERT_TRUE(Choose("File/Save a copy to..."));
        EXPECT_EQ(answers.Answered(), 1) << answers.Texts().join("\n").toStdString();
    }
    EXPECT_EQ(Ini(), original);
    EXPECT_EQ(ParseProfileString(ReadFile(copy / "Pelldrake.ini"), "Launcher", "Name"), "Kopie");
    EXPECT_TRUE(fs::exists(copy / "gameart.bmp"));
    EXPECT_TRUE(fs::exists(copy / "Manuals"));
    EXPECT_EQ(document.Folder().toStdString(), copy.string());
    EXPECT_FALSE(document.IsModified());
    // A folder that holds something already is not written into.
    const std::vector<std::string> before = tests::Names(folder);
    Answers refused({Answer::Path(folder), Answer::Button(QMessageBox::Ok)});
    ASSERT_TRUE(Choose("File/Save a copy to..."));
    ASSERT_EQ(refused.Answered(), 2);
    EXPECT_TRUE(refused.Texts()[1].contains("is not empty")) << refused.Texts()[1].toStdString();
    EXPECT_EQ(tests::Names(folder), before);
    EXPECT_EQ(document.Folder().toStdString(), copy.string());
}

// Pelldrake.ini changed by another program since the studio read it: the save asks, and the user
// reloads it (the studio's changes go) or overwrites it.
TEST_F(StudioTest, AFileChangedOutsideTheStudioIsReloadedOrOverwrittenAsTheUserChooses) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    const auto changeOutside = [&] {
        std::ofstream(folder / "Pelldrake.ini", std::ios::binary | std::ios::app)
            << "; changed outside\r\n";
    };
    Type("Compilation name", "Im Studio");
    changeOutside();
    const std::string outside = Ini();
    {
        // The sample's errors are warned of first.
        MessageBoxAnswer answers({QMessageBox::Save, QMessageBox::Reset});
        EXPECT_FALSE(window.Files().Save());
        ASSERT_EQ(answers.Texts().size(), 2);
        EXPECT_TRUE(answers.Texts()[1].contains("changed outside the studio"));
    }
    EXPECT_EQ(Ini(), outside);
    EXPECT_EQ(document.State().compilation.name, "Thornquill Klassiker-Sammlung");
    EXPECT_FALSE(document.IsModified());

    Type("Compilation name", "Im Studio");
    changeOutside();
    {
        MessageBoxAnswer answers({QMessageBox::Save, QMessageBox::Save});
        EXPECT_TRUE(window.Files().Save());
    }
    EXPECT_EQ(ParseProfileString(Ini(), "Launcher", "Name"), "Im Studio");
    EXPECT_FALSE(document.ChangedOnDisk());
}

TEST_F(StudioTest, AFolderThatCannotBeWrittenOpensReadOnlyAndSavesACopyThatCan) {
    // As on a disc, the files are read-only too.
    fs::permissions(folder / "Pelldrake.ini", fs::perms::owner_write | fs::perms::group_write,
                    fs::perm_options::remove);
    const std::string original = Ini();
    tests::ReadOnlyFolder manuals(folder / "Manuals");
    tests::ReadOnlyFolder disc(folder);
    if (!disc.Made()) {
        GTEST_SKIP() << "this system cannot make a folder read-only";
    }
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    EXPECT_TRUE(document.ReadOnly());
    QLabel* notice = nullptr;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->accessibleName() == "Notice") {
            notice = label;
        }
    }
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->text().contains("read-only")) << notice->text().toStdString();

    Type("Compilation name", "Kopie");
    {
        MessageBoxAnswer told(QMessageBox::Ok);
        EXPECT_FALSE(window.Files().Save());
        EXPECT_TRUE(told.Text().contains("Save a copy to...")) << told.Text().toStdString();
    }
    EXPECT_EQ(Ini(), original);

    const fs::path copy = scratch.Root() / "copy";
    fs::create_directory(copy);
    {
        Answers answers({Answer::Path(copy)});
        ASSERT_TRUE(Choose("File/Save a copy to..."));
        EXPECT_EQ(answers.Answered(), 1) << answers.Texts().join("\n").toStdString();
    }
    EXPECT_FALSE(document.ReadOnly());
    EXPECT_NE(fs::status(copy / "Pelldrake.ini").permissions() & fs::perms::owner_write,
              fs::perms::none);
    EXPECT_NE(fs::status(copy / "Manuals").permissions() & fs::perms::owner_write,
              fs::perms::none);
    Type("Compilation name", "Kopie, weiter bearbeitet");
    MessageBoxAnswer saveAnyway(QMessageBox::Save);
    ASSERT_TRUE(window.Files().Save());
    EXPECT_EQ(ParseProfileString(ReadFile(copy / "Pelldrake.ini"), "Launcher", "Name"),
              "Kopie, weiter bearbeitet");
}

// The preview is the launcher's own dialog on the unsaved values: once they are saved, the
// launcher started in the folder shows the very same pixels.
// The preview's button of that accessible name.
QPushButton* PreviewButton(StudioWindow& window, const QString& name) {
    for (QPushButton* button : window.Preview().findChildren<QPushButton*>()) {
        if (button->accessibleName() == name) {
            return button;
        }
    }
    ADD_FAILURE() << "no button " << name.toStdString() << " in the preview";
    return nullptr;
}

TEST_F(StudioTest, ThePreviewShowsPixelForPixelWhatTheLauncherShowsOnceSaved) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    Type("Slot 2 title", QString::fromUtf8("Ein anderer Titel f\xC3\xBCr Slot zwei"));
    Type("Compilation name", "Gespeichert");
    MessageBoxAnswer saveAnyway(QMessageBox::Save);
    ASSERT_TRUE(window.Files().Save());
    // The launcher opens with the focus rectangle on its first Start button; the preview shows
    // the same while the user has tabbed to that button.
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    PreviewButton(window, "Try slot 1")->setFocus(Qt::TabFocusReason);
    const QImage preview = ui::testing::GrabDialog(*window.Preview().Dialog());

    // The launcher as it runs: started in the compilation's folder, the only window on the
    // desktop. (The studio itself never changes the current folder.)
    window.hide();
    const std::string studioFolder = CurrentDirectory();
    ASSERT_EQ(EnterFolder(folder.string()), std::nullopt);
    ui::LauncherDialog launcher(nullptr);
    QImage shown;
    ui::testing::Post([&] {
        shown = ui::testing::GrabDialog(launcher);
        launcher.EndDialog(2);
    });
    launcher.DoModal();
    EXPECT_EQ(EnterFolder(studioFolder), std::nullopt);
    ASSERT_FALSE(shown.isNull());
    ASSERT_EQ(shown.size(), preview.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            differing += shown.pixel(x, y) != preview.pixel(x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    if (differing != 0) {
        shown.save("/tmp/launcher.png");
        preview.save("/tmp/preview.png");
    }
}

// Answers the next name prompt with its proposal, once it is up; what it proposed is kept.
class InputAnswer : public Answers {
public:
    InputAnswer() : Answers({Answer::Proposal()}, Only::kPrompts) {}
    QString Proposed() const { return Proposals().value(0); }
};

TEST_F(StudioTest, AGameFolderIsCopiedInUnderAProposedNameAndUndoKeepsTheCopy) {
    const fs::path game = scratch.Root() / "Kr\xC3\xB6te im Nebel";
    fs::create_directories(game / "DATA");
    std::ofstream(game / "KROETE.COM", std::ios::binary) << "\xB4\x09";
    std::ofstream(game / "DATA" / "LEVEL.DAT", std::ios::binary) << "level";
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    {
        InputAnswer name;
        ASSERT_TRUE(window.Imports().AddGame(QString::fromStdString(game.string())));
        EXPECT_EQ(name.Proposed(), "KROETEIM");
    }
    const Compilation& added = document.State().compilation;
    ASSERT_EQ(added.slotCount, 4);
    EXPECT_EQ(added.slots[3][static_cast<int>(SlotField::kTitle)], "Kr\xC3\xB6te im Nebel");
    EXPECT_EQ(added.slots[3][static_cast<int>(SlotField::kProg)], "dosbox");
    EXPECT_EQ(added.slots[3][static_cast<int>(SlotField::kPath)], "KROETEIM");
    EXPECT_EQ(added.slots[3][static_cast<int>(SlotField::kExe)], "KROETE.COM");
    EXPECT_EQ(ReadFile(folder / "KROETEIM" / "DATA" / "LEVEL.DAT"), "level");
    EXPECT_EQ(PreviewText(IDC_TITLE4), "Kr\xF6te im Nebel");

    document.UndoStack().undo();
    EXPECT_EQ(document.State().compilation.slotCount, 3);
    EXPECT_TRUE(fs::exists(folder / "KROETEIM" / "KROETE.COM"));
}

// A copy that fails half-way (a file that is no regular file cannot be copied) removes what it
// copied, says why, and adds no slot.
TEST_F(StudioTest, AGameCopyThatFailsRemovesWhatItCopied) {
    const fs::path game = scratch.Root() / "Spiel";
    fs::create_directories(game);
    std::ofstream(game / "A.TXT") << "copied first";
    ASSERT_EQ(mkfifo((game / "B.PIPE").c_str(), 0600), 0);
    std::ofstream(game / "SPIEL.EXE", std::ios::binary) << "MZ";
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    {
        InputAnswer name;
        MessageBoxAnswer told(QMessageBox::Ok);
        EXPECT_FALSE(window.Imports().AddGame(QString::fromStdString(game.string())));
        EXPECT_TRUE(told.Text().contains("The game was not added")) << told.Text().toStdString();
        EXPECT_TRUE(told.Text().contains("removed again")) << told.Text().toStdString();
    }
    EXPECT_FALSE(fs::exists(folder / "Spiel"));
    EXPECT_EQ(document.State().compilation.slotCount, 3);
}

TEST_F(StudioTest, AGameFolderInsideTheCompilationIsUsedWhereItIs) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    const auto entries = [&] {
        return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    };
    const auto before = entries();
    ASSERT_TRUE(window.Imports().AddGame(QString::fromStdString((folder / "Sternenf\xC3\xA4nger").string())));
    const Compilation& added = document.State().compilation;
    EXPECT_EQ(added.slots[3][static_cast<int>(SlotField::kPath)], "Sternenf\xC3\xA4nger");
    EXPECT_EQ(added.slots[3][static_cast<int>(SlotField::kExe)], "Sternenf\xC3\xA4nger.html");
    EXPECT_EQ(added.slots[3][static_cast<int>(SlotField::kProg)], "");
    EXPECT_EQ(entries(), before);
}

TEST_F(StudioTest, AnImportedPictureShowsInThePreviewAndIsWrittenOnlyAtSave) {
    const std::string oldPicture = ReadFile(folder / "gameart.bmp");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    // A save without an import leaves the picture alone.
    Type("Compilation name", "Ohne Bild");
    {
        MessageBoxAnswer saveAnyway(QMessageBox::Save);
        ASSERT_TRUE(window.Files().Save());
    }
    EXPECT_EQ(ReadFile(folder / "gameart.bmp"), oldPicture);

    // A square red picture, fitted: red in the middle of the frame, the white background above.
    QImage red(300, 300, QImage::Format_RGB32);
    red.fill(Qt::red);
    const fs::path png = scratch.Root() / "red.png";
    ASSERT_TRUE(red.save(QString::fromStdString(png.string())));
    ASSERT_TRUE(window.Picture().ImportPictureFrom(QString::fromStdString(png.string())));
    PreviewDialog& preview = *window.Preview().Dialog();
    const ui::Rect frame = preview.ItemRect(IDC_ART_FRAME);
    EXPECT_EQ(ui::testing::PixelAt(preview, {frame.left + 200, frame.top + 236}), 0xFF0000u);
    EXPECT_EQ(ui::testing::PixelAt(preview, {frame.left + 200, frame.top + 5}), 0xFFFFFFu);
    EXPECT_EQ(ReadFile(folder / "gameart.bmp"), oldPicture);
    EXPECT_TRUE(FindingTexts().filter("gameart.bmp").isEmpty())
        << FindingTexts().join("\n").toStdString();

    {
        MessageBoxAnswer saveAnyway(QMessageBox::Save);
        ASSERT_TRUE(window.Files().Save());
    }
    const std::string written = ReadFile(folder / "gameart.bmp");
    EXPECT_EQ(written, RenderPicture(document.State().picture->edit));
    EXPECT_EQ(ReadBitmapHeader(written)->width, 401);

    // Undone, the import leaves the preview; the file written stays until the next import.
    document.UndoStack().undo();
    EXPECT_FALSE(document.State().picture.has_value());
}

// A JPEG cut off after its first 3,000 bytes decodes, mostly grey: Import a picture... refuses it
// and says why, and the compilation keeps its picture.
TEST_F(StudioTest, ACutOffPictureIsRefused) {
    QImage photo(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            photo.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        }
    }
    const fs::path whole = scratch.Root() / "whole.jpg";
    ASSERT_TRUE(photo.save(QString::fromStdString(whole.string()), "JPEG"));
    const fs::path cut = scratch.Root() / "cut.jpg";
    tests::WriteFile(cut, ReadFile(whole).substr(0, 3000));
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    {
        Answers answers({Answer::Path(cut), Answer::Button(QMessageBox::Ok)});
        Click("Import a picture...");
        ASSERT_EQ(answers.Answered(), 2);
        EXPECT_TRUE(answers.Texts()[1].contains("is cut off: its JPEG data ends"))
            << answers.Texts()[1].toStdString();
    }
    EXPECT_FALSE(document.State().picture.has_value());
    EXPECT_FALSE(document.IsModified());
    Answers answers({Answer::Path(whole)});
    Click("Import a picture...");
    EXPECT_TRUE(document.State().picture.has_value());
}

// A filled picture follows the mouse dragged over the preview's frame, each drag one step to
// undo; the arrow keys move it too; it stops where the source ends.
TEST_F(StudioTest, AFilledPictureFollowsTheMouseInThePreviewAndTheArrowKeys) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    // 800 x 600, blue left of column 400 and red from there: filled, 509 of its columns show,
    // from column 145, so the colours meet at the frame's column 201.
    QImage wide(800, 600, QImage::Format_RGB32);
    wide.fill(Qt::red);
    QPainter(&wide).fillRect(0, 0, 400, 600, Qt::blue);
    const fs::path png = scratch.Root() / "wide.png";
    ASSERT_TRUE(wide.save(QString::fromStdString(png.string())));
    ASSERT_TRUE(window.Picture().ImportPictureFrom(QString::fromStdString(png.string())));
    auto* framing = window.findChild<QComboBox*>();
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (combo->accessibleName() == "Picture framing") {
            framing = combo;
        }
    }
    framing->setFocus();
    QTest::keyClick(framing, Qt::Key_Down);
    ASSERT_EQ(document.State().picture->edit.mode, FrameMode::kFill);

    PreviewHost& host = window.Preview();
    const ui::Rect frame = host.Dialog()->ItemRect(IDC_ART_FRAME);
    const QPoint middle((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
    const auto pixelAt = [&](int x) {
        return ui::testing::PixelAt(*host.Dialog(), {frame.left + x, frame.top + 100});
    };
    EXPECT_EQ(pixelAt(220), 0xFF0000u);
    const auto drag = [&](int dx) {
        QWidget* under = host.childAt(middle);
        ASSERT_NE(under, nullptr);
        QTest::mousePress(under, Qt::LeftButton, {}, under->mapFrom(&host, middle));
        QTest::mouseMove(&host, middle + QPoint(dx / 2, 0));
        QTest::mouseMove(&host, middle + QPoint(dx, 0));
        QTest::mouseRelease(&host, Qt::LeftButton, {}, middle + QPoint(dx, 0));
    };

    // 40 pixels right in the frame are 51 of the source's: the colours now meet at column 241.
    const int steps = document.UndoStack().count();
    drag(40);
    EXPECT_EQ(document.State().picture->edit.shiftX, -51);
    EXPECT_EQ(document.State().picture->edit.shiftY, 0);
    EXPECT_EQ(document.UndoStack().count(), steps + 1);
    EXPECT_EQ(pixelAt(220), 0x0000FFu);

    // Far to the left, the source's right end: the part shown stops there.
    drag(-1000);
    EXPECT_EQ(document.State().picture->edit.shiftX, 146);
    document.UndoStack().undo();
    EXPECT_EQ(document.State().picture->edit.shiftX, -51);

    QPushButton* focused = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->accessibleName() == "Show more of the picture's right") {
            button->setFocus();
            focused = button;
        }
    }
    ASSERT_NE(focused, nullptr);
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(focused, Qt::Key_Left);
    EXPECT_EQ(document.State().picture->edit.shiftX, -59);
}

TEST_F(StudioTest, AManualFromElsewhereIsCopiedIntoManuals) {
    const fs::path elsewhere = scratch.Root() / "Anleitung.html";
    std::ofstream(elsewhere) << "<html>manual</html>";
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    {
        InputAnswer name;
        ASSERT_TRUE(window.Imports().ChooseManualFrom(QString::fromStdString(elsewhere.string())));
        EXPECT_EQ(name.Proposed(), "Anleitung.html");
    }
    EXPECT_EQ(ReadFile(folder / "Manuals" / "Anleitung.html"), "<html>manual</html>");
    EXPECT_EQ(document.State().compilation.manual, "Anleitung.html");
    EXPECT_TRUE(FindingTexts().filter("Manual").isEmpty())
        << FindingTexts().join("\n").toStdString();

    // One already in Manuals is named as it is, and nothing is copied.
    const fs::path inManuals =
        folder / "Manuals" / "Handbuch f\xC3\xBCr Gro\xC3\x9F und Klein.html";
    ASSERT_TRUE(window.Imports().ChooseManualFrom(QString::fromStdString(inManuals.string())));
    EXPECT_EQ(document.State().compilation.manual,
              "Handbuch f\xC3\xBCr Gro\xC3\x9F und Klein.html");
}

// The mouse wheel scrolls the form past a slot's kind and the framing: it changes a box only
// while the box has the focus.
TEST_F(StudioTest, TheWheelChangesAChoiceOnlyWhileItHasTheFocus) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QComboBox* kind = nullptr;
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (box->accessibleName() == "Slot 1 kind") {
            kind = box;
        }
    }
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->currentText(), "DOSBox");
    const auto wheel = [&] {
        const QPointF middle(kind->width() / 2.0, kind->height() / 2.0);
        QWheelEvent turn(middle, kind->mapToGlobal(middle), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(kind, &turn);
    };
    Field("Compilation name")->setFocus(Qt::MouseFocusReason);
    wheel();
    EXPECT_EQ(kind->currentText(), "DOSBox");
    EXPECT_FALSE(document.IsModified());
    EXPECT_FALSE(kind->hasFocus());

    kind->setFocus(Qt::TabFocusReason);
    wheel();
    EXPECT_EQ(kind->currentText(), "Direct start");
    EXPECT_EQ(document.State().compilation.slots[0][static_cast<int>(SlotField::kProg)], "");
}

// The keyboard's ways through the prompts: the quit prompt's buttons each have a mnemonic, and an
// arrow key held down on the picture's moves makes one step to undo, not one a press.
TEST_F(StudioTest, KeyboardUsersReachEveryAnswerAndUndoAHeldKeyAtOnce) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    Type("Compilation name", "Neu");
    QStringList buttons;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
        }
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_FALSE(window.close());
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"&Cancel", "&Discard", "&Save"}));

    QImage wide(800, 600, QImage::Format_RGB32);
    wide.fill(Qt::red);
    const fs::path png = scratch.Root() / "wide.png";
    ASSERT_TRUE(wide.save(QString::fromStdString(png.string())));
    ASSERT_TRUE(window.Picture().ImportPictureFrom(QString::fromStdString(png.string())));
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (combo->accessibleName() == "Picture framing") {
            combo->setCurrentIndex(1);
            Q_EMIT combo->activated(1);
        }
    }
    ASSERT_EQ(document.State().picture->edit.mode, FrameMode::kFill);
    const int steps = document.UndoStack().count();
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->accessibleName() == "Show more of the picture's right") {
            for (int press = 0; press < 10; ++press) {
                button->click();
            }
        }
    }
    EXPECT_EQ(document.State().picture->edit.shiftX, 80);
    EXPECT_EQ(document.UndoStack().count(), steps + 1);
    document.UndoStack().undo();
    EXPECT_EQ(document.State().picture->edit.shiftX, 0);
}

// What the publisher reads is not cut: a long finding wraps in its list, a long manual's name
// shows whole in its prompt, and the manual chooser opens in Manuals.
TEST_F(StudioTest, LongTextsShowWholeAndTheManualChooserOpensInManuals) {
    const fs::path manual =
        scratch.Root() / "Handbuch f\xC3\xBCr Gro\xC3\x9F und Klein, die vollst\xC3\xA4ndige "
                         "Ausgabe mit allen Karten und R\xC3\xA4tseln.html";
    tests::WriteFile(manual, "<html></html>");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.resize(900, 700);
    window.show();
    {
        Answers answers({Answer::Path(manual), Answer::Cancel()});
        Click("Choose...");
        ASSERT_EQ(answers.Answered(), 2);
        EXPECT_EQ(answers.Folders().value(0).toStdString(), (folder / "Manuals").string());
        ASSERT_EQ(answers.ProposalsShownWhole().size(), 1u);
        EXPECT_TRUE(answers.ProposalsShownWhole()[0]) << answers.Proposals()[1].toStdString();
    }
    FindingsPanel& findings = window.Findings();
    findings.resize(300, 400);
    ASSERT_GT(findings.count(), 0);
    QListWidgetItem* longest = findings.item(0);
    for (int i = 0; i < findings.count(); ++i) {
        if (findings.item(i)->text().size() > longest->text().size()) {
            longest = findings.item(i);
        }
    }
    ASSERT_GT(findings.fontMetrics().horizontalAdvance(longest->text()), 600);
    EXPECT_GT(findings.visualItemRect(longest).height(), 2 * findings.fontMetrics().height());
}

// What the prompts say: the errors a save warns of, each where it is as the findings say it; the
// question about a file changed outside the studio, over buttons that say what it offers; and
// what cannot be done is not offered: converting a file that is Windows-1252 already, adding a
// game to a folder that cannot be written to.
TEST_F(StudioTest, PromptsSayWhereAndOfferOnlyWhatCanBeDone) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    EXPECT_FALSE(CanChoose("Edit/Convert to Windows-1252"));
    Type("Compilation name", "Neu");
    tests::WriteFile(folder / "Pelldrake.ini", Ini() + "; changed outside\r\n");
    {
        Answers answers({Answer::Button(QMessageBox::Save), Answer::Cancel()});
        ASSERT_TRUE(Choose("File/Save"));
        ASSERT_EQ(answers.Answered(), 2);
        EXPECT_TRUE(answers.Texts()[0].contains("\nSlot 1 folder: ")) << answers.Texts()[0].toStdString();
        EXPECT_EQ(answers.Buttons()[1], (QStringList{"&Cancel", "&Overwrite", "&Reload"}));
    }

    tests::WriteFile(folder / "Pelldrake.ini", "[Launcher]\r\nName=F\xC3\xBCr alle\r\n");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    EXPECT_TRUE(CanChoose("Edit/Convert to Windows-1252"));

    tests::ReadOnlyFolder disc(folder);
    if (!disc.Made()) {
        GTEST_SKIP() << "this system cannot make a folder read-only";
    }
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "Add a &game from a folder...") {
            EXPECT_FALSE(button->isEnabled());
        }
    }
}

// A screen reader tells every control of the window apart by its name, the slot's number included:
// on Linux a box is named by its label, which says whose box it is.
TEST_F(StudioTest, AScreenReaderTellsEveryControlApart) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    QStringList names;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->focusPolicy() == Qt::NoFocus ||
            qobject_cast<QAbstractScrollArea*>(widget) != nullptr) {
            continue;
        }
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(control, nullptr);
        QString name = control->text(QAccessible::Name);
        if (qobject_cast<QComboBox*>(widget) != nullptr) {
            const auto labels = control->relations(QAccessible::Label);
            ASSERT_FALSE(labels.isEmpty()) << widget->accessibleName().toStdString();
            name = labels.front().first->text(QAccessible::Name);
        }
        EXPECT_FALSE(name.isEmpty()) << widget->metaObject()->className();
        names << name;
    }
    for (const QString& name : names) {
        EXPECT_EQ(names.count(name), 1) << name.toStdString();
    }
    for (const char* expected : {"Slot 1 kind", "Slot 3 kind", "Picture framing", "Try slot 1",
                                 "Try slot 3", "Move up slot 2"}) {
        EXPECT_TRUE(names.contains(expected)) << expected << " in " << names.join(", ").toStdString();
    }
}

// A control's name as a screen reader says it: a box's is its label's.
QString ScreenReaderName(QWidget* widget) {
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (control == nullptr) {
        return QString();
    }
    if (qobject_cast<QComboBox*>(widget) != nullptr) {
        const auto labels = control->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
    }
    return control->text(QAccessible::Name);
}

// The preview is a dialog of its own name to a screen reader, and Tab, all the way round the
// window from the preview's check box, stops only where a name says what is there: next at the
// form's first field.
TEST_F(StudioTest, ThePreviewIsNamedAndTabMeetsNoStopWithoutAName) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget* dialog = window.Preview().findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(dialog, nullptr);
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(dialog);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->role(), QAccessible::Dialog);
    EXPECT_EQ(preview->text(QAccessible::Name), "Preview of the launcher");

    QWidget* checkBox = nullptr;
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        if (ScreenReaderName(widget) == "Launcher beim Starten schlie\u00dfen") {
            checkBox = widget;
        }
    }
    ASSERT_NE(checkBox, nullptr);
    checkBox->setFocus(Qt::TabFocusReason);
    QStringList stops;
    for (int step = 0; step < 200; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (focused == checkBox) {
            break;
        }
        stops << ScreenReaderName(focused);
        EXPECT_FALSE(stops.back().isEmpty())
            << focused->metaObject()->className() << " after " << stops.join(", ").toStdString();
    }
    ASSERT_FALSE(stops.isEmpty());
    EXPECT_EQ(stops.front(), "Compilation name");
    EXPECT_TRUE(stops.contains("Try slot 1")) << stops.join(", ").toStdString();
}

// The preview's buttons show the focus rectangle only while the keyboard is in the preview: while
// the user types in the form, none looks as if the keys went to it.
TEST_F(StudioTest, ThePreviewShowsTheFocusOnlyWhileItHasTheKeyboard) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto shown = [&] { return ui::testing::GrabDialog(*window.Preview().Dialog()); };

    Field("Compilation name")->setFocus(Qt::MouseFocusReason);
    const QImage typing = shown();
    QPushButton* start = PreviewButton(window, "Try slot 1");
    ASSERT_NE(start, nullptr);
    start->setFocus(Qt::TabFocusReason);
    const QImage focused = shown();
    Field("Compilation name")->setFocus(Qt::MouseFocusReason);
    const QImage typingAgain = shown();

    EXPECT_EQ(typing, typingAgain);
    ASSERT_EQ(typing.size(), focused.size());
    // The focus shows on the focused button, and nowhere else (the picture has the screen's
    // pixels, more than one a logical pixel on a denser screen).
    const QRect button = start->geometry();
    const qreal ratio = typing.width() / static_cast<qreal>(window.Preview().width());
    int differing = 0;
    for (int y = 0; y < typing.height(); ++y) {
        for (int x = 0; x < typing.width(); ++x) {
            if (typing.pixel(x, y) != focused.pixel(x, y)) {
                ++differing;
                EXPECT_TRUE(button.contains(static_cast<int>(x / ratio), static_cast<int>(y / ratio)))
                    << x << ", " << y;
            }
        }
    }
    EXPECT_GT(differing, 0);
}

// The preview is shown anew after every key; the keys still go where the user types.
TEST_F(StudioTest, KeysGoToTheFieldTypedInWhileThePreviewFollows) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    Field("Compilation name")->setFocus(Qt::MouseFocusReason);
    Field("Compilation name")->selectAll();
    for (const char c : std::string("Neu")) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(c)));
        QApplication::sendEvent(focused, &press);
    }
    EXPECT_EQ(Field("Compilation name")->text(), "Neu");
    EXPECT_EQ(ui::testing::Caption(*window.Preview().Dialog()), "Neu");
}

// A Pelldrake.ini saved in UTF-8: the form shows its texts as the launcher and the preview do
// (Kröte, not the two characters its bytes are in Windows-1252), and so do the start lines.
TEST_F(StudioTest, AUtf8FileShowsInTheFormAsThePreviewShowsIt) {
    tests::WriteFile(folder / "Pelldrake.ini", Windows1252ToUtf8(Ini()));
    OpenThroughTheMenu(folder);
    const QString title = QString::fromUtf8("Kr\xC3\xB6te im Nebel (DOS)");
    EXPECT_EQ(Field("Slot 1 title")->text(), title);
    EXPECT_EQ(Field("Slot 2 folder")->text(), QString::fromUtf8("Sternenf\xC3\xA4nger"));
    EXPECT_EQ(QString::fromStdString(DisplayText(PreviewText(IDC_TITLE1))), title);
    document.CurrentReport();
    int startLines = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().startsWith("Windows runs:")) {
            ++startLines;
            EXPECT_FALSE(label->text().contains(QString::fromUtf8("\xC3\x83")))
                << label->text().toStdString();
        }
    }
    EXPECT_EQ(startLines, 3);
}

}  // namespace
}  // namespace pelldrake::studio
