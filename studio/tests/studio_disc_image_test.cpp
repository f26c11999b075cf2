// File, Make disc image... as a publisher meets it: the image of the saved compilation read back
// as the player's Windows and DOSBox read it, the names its plain tree changes said first, and
// every way out of it (a prompt cancelled or closed, a progress cancelled, a full disk, a failed
// rename, an existing file not confirmed) leaving no image and no temporary file.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/disc_image_files.h"
#include "host/tests/disk_fault_posix.h"
#include "studio/model/disc_image_names.h"
#include "studio/tests/studio_test_support.h"

namespace pelldrake::studio {
namespace {

namespace fs = std::filesystem;
using test_support::DiskCall;
using test_support::DiskFault;
using test_support::DiskGate;
using tests::Answer;
using tests::Answers;
using tests::Names;
using tests::ReadFile;
using tests::StudioTest;
using tests::WriteFile;

const char kMenu[] = "File/Make disc image...";

class StudioDiscImageTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        // The sample's DOS games, so that the compilation has no errors.
        for (const char* game : {"KROETE", "NEBEL"}) {
            fs::create_directory(folder / game);
            WriteFile(folder / game / "KROETE.COM", std::string("\xC3", 1));
        }
        fs::create_directory(out);
    }

    // Gives slot 1 the folder MY-GAME, which the plain tree names MY_GAME.
    void UseMyGame() {
        fs::create_directory(folder / "MY-GAME");
        WriteFile(folder / "MY-GAME" / "GAME.EXE", "MZ");
        std::string ini = Ini();
        const std::size_t at = ini.find("Game1Path=KROETE");
        ini.replace(at, std::string("Game1Path=KROETE").size(), "Game1Path=MY-GAME");
        const std::size_t exe = ini.find("Game1Exe=KROETE.COM");
        ini.replace(exe, std::string("Game1Exe=KROETE.COM").size(), "Game1Exe=GAME.EXE");
        WriteFile(folder / "Pelldrake.ini", ini);
    }

    // Nothing but what was there: no image, no temporary file, beside it or in the compilation.
    void ExpectNothingWritten(const std::vector<std::string>& before) {
        EXPECT_EQ(Names(out), before);
        EXPECT_EQ(Names(folder), compilationNames);
    }

    fs::path out = scratch.Root() / "out";
    fs::path image = out / "set.iso";
    std::vector<std::string> compilationNames;
};

TEST_F(StudioDiscImageTest, TheImageOfTheSampleReadsBackWithBothTreesAndHasNoErrors) {
    // Names the plain tree must change, and clashes it must make unique.
    fs::create_directory(folder / "extra-names");
    for (const char* name : {"abcdefgh1.txt", "ABCDEFGH2.TXT", "abcdefgh3.txt", "a-b", "a_b",
                             "\xC3\x9C"
                             "ber.txt",
                             "noext", ".hidden", "long.name.tar.gz"}) {
        WriteFile(folder / "extra-names" / name, std::string("extra-names/") + name);
    }
    // A folder the eighth deep, which the plain tree moves to the top.
    const fs::path deep = folder / "extra-names" / "deep" / "2" / "3" / "4" / "5" / "6" / "7-x";
    fs::create_directories(deep / "9");
    WriteFile(deep / "9" / "f.txt", "deep");
    OpenThroughTheMenu(folder);
    ASSERT_EQ(CountFindings(document.CurrentReport(), Severity::Error), 0);
    Answers answers(
        {Answer::Button(QMessageBox::Yes), Answer::Path(image), Answer::Button(QMessageBox::Ok)});
    ASSERT_TRUE(Choose(kMenu));
    ASSERT_EQ(answers.Answered(), 3) << answers.Texts().join("\n").toStdString();
    EXPECT_TRUE(answers.Texts()[0].contains("Sternenf\u00e4nger becomes STERNENF"))
        << answers.Texts()[0].toStdString();
    // The save dialog proposed the label's name beside the compilation.
    EXPECT_EQ(answers.Folders()[0].toStdString(), scratch.Root().string());
    EXPECT_TRUE(answers.Texts()[2].startsWith("The disc image " +
                                              QString::fromStdString(image.string()) + " was made"))
        << answers.Texts()[2].toStdString();
    EXPECT_FALSE(answers.Texts()[2].contains("Error")) << answers.Texts()[2].toStdString();
    // Its warnings are said as the findings below the form say them.
    EXPECT_TRUE(answers.Texts()[2].contains("Warning - File (Pelldrake.exe): "))
        << answers.Texts()[2].toStdString();
    EXPECT_EQ(Names(out), std::vector<std::string>{"set.iso"});

    std::string why;
    const auto joliet = OpenDiscImage(image.string(), ImageTree::Joliet, &why);
    ASSERT_TRUE(joliet) << why;
    EXPECT_EQ(joliet->VolumeLabel(), "THORNQUILL_KLASSIKER_SAMMLUNG");
    const auto plain = OpenDiscImage(image.string(), ImageTree::Iso9660, &why);
    ASSERT_TRUE(plain) << why;
    // Every file is in both trees with its bytes: in the Joliet tree under its own name, in the
    // plain tree under the name the studio's rules give it.
    std::vector<ImageEntry> entries;
    std::vector<std::string> disk;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        disk.push_back(fs::relative(entry.path(), folder).string());
    }
    std::sort(disk.begin(), disk.end());
    for (const std::string& path : disk) {
        entries.push_back({path, fs::is_directory(folder / path)});
    }
    const std::vector<std::string> plainPaths = PlainTreePaths(entries);
    int files = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].path + " as " + plainPaths[i]);
        if (entries[i].folder) {
            EXPECT_EQ(plain->Kind(plainPaths[i]), EntryKind::Folder);
            continue;
        }
        ++files;
        const std::string bytes = ReadFile(folder / entries[i].path);
        EXPECT_EQ(joliet->Read(entries[i].path, bytes.size() + 1), bytes);
        EXPECT_EQ(plain->Read(plainPaths[i], bytes.size() + 1), bytes);
    }
    EXPECT_GE(files, 15);
    EXPECT_EQ(plain->List(plain->Root() + "/EXTRA_NA").size(), 10u);
    EXPECT_EQ(plain->Read("RR_MOVED/7_X/9/F.TXT", 10), "deep");
}

TEST_F(StudioDiscImageTest, TheNamesThePlainTreeChangesAreListedWithTheDosBoxSlotsTheyBreak) {
    UseMyGame();
    OpenThroughTheMenu(folder);
    compilationNames = Names(folder);
    for (const Answer& answer : {Answer::Cancel(), Answer::Close()}) {
        Answers answers({answer});
        ASSERT_TRUE(Choose(kMenu));
        ASSERT_EQ(answers.Answered(), 1);
        const QString text = answers.Text();
        EXPECT_TRUE(text.contains("MY-GAME becomes MY_GAME")) << text.toStdString();
        EXPECT_TRUE(
            text.contains("Slot 1 (Kr\u00f6te im Nebel (DOS)): DOSBox will not find "
                          "MY-GAME\\GAME.EXE from the image, where it is MY_GAME\\GAME.EXE."))
            << text.toStdString();
        // The other DOSBox slot keeps its names: it is not listed.
        EXPECT_FALSE(text.contains("Slot 3")) << text.toStdString();
        ExpectNothingWritten({});
    }
    // Made all the same, the image's check finds what the list said.
    Answers answers(
        {Answer::Button(QMessageBox::Yes), Answer::Path(image), Answer::Button(QMessageBox::Ok)});
    ASSERT_TRUE(Choose(kMenu));
    ASSERT_EQ(answers.Answered(), 3) << answers.Texts().join("\n").toStdString();
    EXPECT_TRUE(
        answers.Texts()[2].contains("Error - Slot 1 folder: On Linux, DOSBox mounts the "
                                    "image and reads its plain ISO 9660 tree"))
        << answers.Texts()[2].toStdString();
    EXPECT_EQ(answers.Texts()[2].count("Error - "), 1) << answers.Texts()[2].toStdString();
}

// A large compilation's names are not all listed: the first twenty, and how many more.
TEST_F(StudioDiscImageTest, ALongListOfNamesIsCut) {
    fs::create_directory(folder / "many-files");
    for (int i = 10; i < 40; ++i) {
        WriteFile(folder / "many-files" / ("file-" + std::to_string(i) + ".txt"), "");
    }
    OpenThroughTheMenu(folder);
    compilationNames = Names(folder);
    Answers answers({Answer::Cancel()});
    ASSERT_TRUE(Choose(kMenu));
    const QStringList lines = answers.Text().split("\n");
    // Five of the sample's own, the folder, and the first fourteen of its files.
    EXPECT_TRUE(lines.contains("many-files/file-23.txt becomes MANY_FIL/FILE_23.TXT"))
        << answers.Text().toStdString();
    EXPECT_FALSE(lines.contains("many-files/file-24.txt becomes MANY_FIL/FILE_24.TXT"))
        << answers.Text().toStdString();
    EXPECT_TRUE(lines.contains("and 16 more")) << answers.Text().toStdString();
    ExpectNothingWritten({});
}

// Windows reads the Joliet tree, which cuts a name longer than 64 characters: said before, and
// so it is in the image.
TEST_F(StudioDiscImageTest, ANameTooLongForJolietIsListed) {
    const std::string name = std::string(60, 'x') + " Handbuch.html";
    WriteFile(folder / "Manuals" / name, "lang");
    OpenThroughTheMenu(folder);
    compilationNames = Names(folder);
    Answers answers(
        {Answer::Button(QMessageBox::Yes), Answer::Path(image), Answer::Button(QMessageBox::Ok)});
    ASSERT_TRUE(Choose(kMenu));
    ASSERT_EQ(answers.Answered(), 3) << answers.Texts().join("\n").toStdString();
    EXPECT_TRUE(
        answers.Text().contains("Windows reads the image's Joliet tree, whose names have "
                                "up to 64 characters. These names are cut there, and "
                                "Windows finds them only under the cut name:\nManuals/" +
                                QString::fromStdString(name)))
        << answers.Text().toStdString();
    std::string why;
    const auto joliet = OpenDiscImage(image.string(), ImageTree::Joliet, &why);
    ASSERT_TRUE(joliet) << why;
    EXPECT_EQ(joliet->Kind("Manuals/" + name), EntryKind::Missing);
    EXPECT_EQ(joliet->Read("Manuals/" + name.substr(0, 64), 10), "lang");
}

// Unsaved changes first: cancelled or closed, nothing is saved and nothing written; a prompt
// after it cancelled or closed writes nothing either.
TEST_F(StudioDiscImageTest, CancelAtEachPromptWritesNothing) {
    OpenThroughTheMenu(folder);
    compilationNames = Names(folder);
    const std::string ini = Ini();
    Type("Compilation name", "Neu");
    for (const Answer& answer : {Answer::Cancel(), Answer::Close()}) {
        Answers answers({answer});
        ASSERT_TRUE(Choose(kMenu));
        ASSERT_EQ(answers.Answered(), 1);
        EXPECT_TRUE(answers.Text().contains("unsaved changes")) << answers.Text().toStdString();
        EXPECT_TRUE(document.IsModified());
        EXPECT_EQ(Ini(), ini);
        ExpectNothingWritten({});
    }
    const std::vector<std::vector<Answer>> ways = {
        {Answer::Button(QMessageBox::Save), Answer::Cancel()},
        {Answer::Close()},
        {Answer::Button(QMessageBox::Yes), Answer::Cancel()},
        {Answer::Button(QMessageBox::Yes), Answer::Close()},
        // Into the compilation's own folder: refused, and asked again.
        {Answer::Button(QMessageBox::Yes), Answer::Path(folder / "set.iso"),
         Answer::Button(QMessageBox::Ok), Answer::Cancel()},
    };
    for (const std::vector<Answer>& way : ways) {
        Answers answers(way);
        ASSERT_TRUE(Choose(kMenu));
        EXPECT_EQ(answers.Answered(), static_cast<int>(way.size()))
            << answers.Texts().join("\n").toStdString();
        ExpectNothingWritten({});
    }
    EXPECT_FALSE(document.IsModified());
    EXPECT_NE(Ini(), ini);
}

// The save dialog asks before it lets an existing file be chosen: No keeps the file as it was.
TEST_F(StudioDiscImageTest, AnExistingFileIsReplacedOnlyWhenConfirmed) {
    WriteFile(image, "mine");
    OpenThroughTheMenu(folder);
    compilationNames = Names(folder);
    {
        Answers answers({Answer::Button(QMessageBox::Yes), Answer::Path(image),
                         Answer::Button(QMessageBox::No), Answer::Cancel()});
        ASSERT_TRUE(Choose(kMenu));
        EXPECT_EQ(answers.Answered(), 4) << answers.Texts().join("\n").toStdString();
        EXPECT_TRUE(answers.Texts().value(2).contains("already exists"));
        ExpectNothingWritten({"set.iso"});
        EXPECT_EQ(ReadFile(image), "mine");
    }
    Answers answers({Answer::Button(QMessageBox::Yes), Answer::Path(image),
                     Answer::Button(QMessageBox::Yes), Answer::Button(QMessageBox::Ok)});
    ASSERT_TRUE(Choose(kMenu));
    EXPECT_EQ(answers.Answered(), 4) << answers.Texts().join("\n").toStdString();
    EXPECT_EQ(Names(out), std::vector<std::string>{"set.iso"});
    EXPECT_GT(fs::file_size(image), 4u);
}

// A full disk, a failing one, a rename that fails: the user is told, and nothing is left.
TEST_F(StudioDiscImageTest, AFailingDiskLeavesNoImageAndNoTemporaryFile) {
    OpenThroughTheMenu(folder);
    compilationNames = Names(folder);
    const struct {
        DiskCall call;
        int error;
        const char* said;
    } cases[] = {
        {DiskCall::kWrite, ENOSPC, "full"},
        {DiskCall::kFsync, EIO, "Input/output error"},
        {DiskCall::kRename, EXDEV, "link"},
        {DiskCall::kMkstemp, EACCES, "Permission denied"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.said);
        const DiskFault fault(test.call, test.error);
        Answers answers({Answer::Button(QMessageBox::Yes), Answer::Path(image),
                         Answer::Button(QMessageBox::Ok)});
        ASSERT_TRUE(Choose(kMenu));
        ASSERT_EQ(answers.Answered(), 3) << answers.Texts().join("\n").toStdString();
        EXPECT_TRUE(answers.Texts()[2].startsWith("No disc image was made"))
            << answers.Texts()[2].toStdString();
        EXPECT_TRUE(answers.Texts()[2].contains(test.said)) << answers.Texts()[2].toStdString();
        EXPECT_GE(fault.Failures(), 1);
        ExpectNothingWritten({});
    }
}

// Cancelled while the image is written, half-way through: the dialog showed it, and nothing is
// left of it.
TEST_F(StudioDiscImageTest, CancelDuringProgressLeavesNothing) {
    WriteFile(folder / "KROETE" / "DATA.BIN", "");
    fs::resize_file(folder / "KROETE" / "DATA.BIN", 8 << 20);
    OpenThroughTheMenu(folder);
    compilationNames = Names(folder);
    Answers answers({Answer::Button(QMessageBox::Yes), Answer::Path(image)}, Answers::Only::kAll);
    DiskGate gate(DiskCall::kWrite, 40);
    QString label;
    int shown = -1;
    int maximum = -1;
    bool cancelled = false;
    QElapsedTimer clock;
    clock.start();
    QTimer look;
    look.setInterval(10);
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (cancelled) {
            return;
        }
        if (clock.elapsed() > 15000) {
            ADD_FAILURE() << "the image's progress never showed";
            cancelled = true;
            gate.Open();
            return;
        }
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!gate.Holding() || progress == nullptr || !progress->isVisible() ||
            progress->value() <= 0) {
            return;
        }
        shown = progress->value();
        maximum = progress->maximum();
        label = progress->labelText();
        for (QAbstractButton* button : progress->findChildren<QAbstractButton*>()) {
            if (button->text() == "Cancel") {
                button->click();
            }
        }
        cancelled = true;
        gate.Open();
    });
    look.start();
    ASSERT_TRUE(Choose(kMenu));
    EXPECT_TRUE(cancelled);
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, maximum);
    EXPECT_TRUE(label.startsWith("Making the disc image")) << label.toStdString();
    EXPECT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
    ExpectNothingWritten({});
}

}  // namespace
}  // namespace pelldrake::studio
