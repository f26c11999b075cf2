// A slot tried from the preview, as the publisher tries it: a click on its Start button, the game
// run as the launcher runs it, and afterwards the question about what it left in the folder that
// ships, answered Remove, Keep or closed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>

#include "core/ini/profile_parser.h"
#include "studio/tests/studio_test_support.h"
#include "ui/tests/test_platform.h"

namespace pelldrake::studio {
namespace {

namespace fs = std::filesystem;
using tests::Answer;
using tests::Answers;
using tests::ReadFile;
using tests::StudioTest;
using tests::WriteFile;

// Long enough for a start on a busy machine; every wait ends as soon as it may.
constexpr int kPatienceMs = 30000;

// A compilation of one slot whose program is the file exe in Tryout.
void WriteOneSlot(const fs::path& folder, const std::string& exe) {
    WriteFile(folder / "Pelldrake.ini",
              "[Launcher]\r\nName=Ausprobiert\r\nNumButtons=1\r\nGame1Name=Probe\r\n"
              "Game1Path=Tryout\r\nGame1Exe=" +
                  exe + "\r\n");
}

void WriteProgram(const fs::path& path, const std::string& script) {
    WriteFile(path, "#!/bin/sh\n" + script);
    fs::permissions(path, fs::perms::owner_all);
}

// Clicks the preview's Start button of the slot, as the user would.
void TrySlot(QWidget& window, int slot) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->accessibleName() == QString("Try slot %1").arg(slot)) {
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no Start button for slot " << slot;
}

struct AnswerCase {
    const char* name;
    Answer answer;
    bool removed;
};

class TriedGame : public StudioTest, public ::testing::WithParamInterface<AnswerCase> {};

// The game writes a file and a folder of saves, and changes a file that was there before.
TEST_P(TriedGame, WhatItAddedIsListedAndRemovedOnlyWhenTheUserSaysSo) {
    fs::create_directory(folder / "Tryout");
    WriteFile(folder / "Tryout/SCORES.DAT", "0\n");
    WriteProgram(folder / "Tryout/play",
                 "echo played > PLAYED.TXT\nmkdir SAVES\necho 1 > SAVES/1.SAV\n"
                 "echo 100 >> SCORES.DAT\n");
    WriteOneSlot(folder, "play");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();

    Answers answers({GetParam().answer}, Answers::Only::kMessageBoxes);
    TrySlot(window, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Answered() == 1; }, kPatienceMs));
    const std::string text = answers.Text().toStdString();
    EXPECT_NE(text.find("Trying slot 1 added to the compilation's folder:\n\n"
                        "Tryout/PLAYED.TXT\nTryout/SAVES/\nTryout/SAVES/1.SAV\n\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("It also changed what was there before, which the studio cannot "
                        "undo:\n\nTryout/SCORES.DAT\n\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(answers.Buttons()[0], (QStringList{"&Keep", "&Remove"}));

    EXPECT_EQ(fs::exists(folder / "Tryout/PLAYED.TXT"), !GetParam().removed);
    EXPECT_EQ(fs::exists(folder / "Tryout/SAVES"), !GetParam().removed);
    // What was there before stays, changed as the game changed it.
    EXPECT_EQ(ReadFile(folder / "Tryout/SCORES.DAT"), "0\n100\n");
    EXPECT_TRUE(fs::exists(folder / "Tryout/play"));
    QTest::qWait(100);
    EXPECT_EQ(answers.Answered(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TriedGame,
    ::testing::Values(AnswerCase{"remove", Answer::Button(QMessageBox::Discard), true},
                      AnswerCase{"keep", Answer::Button(QMessageBox::Ignore), false},
                      AnswerCase{"closed", Answer::Close(), false}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST_F(StudioTest, AGameThatWritesNothingAsksNothing) {
    fs::create_directory(folder / "Tryout");
    WriteProgram(folder / "Tryout/play", "echo played > /dev/null\n");
    WriteOneSlot(folder, "play");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    Answers none({}, Answers::Only::kMessageBoxes);
    TrySlot(window, 1);
    // Long enough for the game to have run and ended many times over.
    QTest::qWait(1500);
    EXPECT_EQ(none.Answered(), 0);
}

// A manual or a page as a slot's program: the desktop's opener fails at once, having opened
// nothing, and the launcher's own message says what is missing.
TEST_F(StudioTest, ADirectStartThatNoProgramOpensSaysSoAsTheLauncherDoes) {
    fs::create_directory(folder / "Tryout");
    WriteFile(folder / "Tryout/readme.html", "<html></html>");
    fs::create_directories(scratch.Root() / "host bin");
    WriteProgram(scratch.Root() / "host bin/xdg-open", "# no browser\nexit 3\n");
    const ui::testing::SearchPathOverride path(scratch.Root() / "host bin");
    WriteOneSlot(folder, "readme.html");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();

    Answers answers({Answer::Button(QMessageBox::Ok)}, Answers::Only::kMessageBoxes);
    TrySlot(window, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Answered() == 1; }, kPatienceMs));
    EXPECT_EQ(answers.Text().toStdString(),
              "\"" + (folder / "Tryout/readme.html").string() +
                  "\" could not be opened: no program on this computer opens web pages. Install "
                  "one, such as a web browser.");
}

// The studio closed while the tried game runs: nothing waits for the game, nothing is asked when
// it ends, and what it wrote stays.
TEST_F(StudioTest, TheStudioClosesWhileATriedGameRuns) {
    fs::create_directory(folder / "Tryout");
    WriteFile(folder / "Tryout/hold", "");
    WriteProgram(folder / "Tryout/play",
                 "while [ -e hold ]; do sleep 0.05; done\necho played > PLAYED.TXT\n");
    WriteOneSlot(folder, "play");
    Answers none({}, Answers::Only::kMessageBoxes);
    {
        auto otherDocument = std::make_unique<StudioDocument>();
        auto otherWindow = std::make_unique<StudioWindow>(*otherDocument);
        ASSERT_TRUE(otherWindow->Files().OpenFolder(QString::fromStdString(folder.string())));
        otherWindow->show();
        TrySlot(*otherWindow, 1);
        otherWindow.reset();
        otherDocument.reset();
    }
    fs::remove(folder / "Tryout/hold");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return fs::exists(folder / "Tryout/PLAYED.TXT"); }, kPatienceMs));
    QTest::qWait(300);
    EXPECT_EQ(none.Answered(), 0);
    EXPECT_TRUE(fs::exists(folder / "Tryout/PLAYED.TXT"));
}

// What the studio itself writes while a tried game runs - a save, a game copied in - is the
// publisher's: it is neither listed as the game's nor taken away with what the game added.
TEST_F(StudioTest, WhatTheStudioWritesWhileAGameRunsIsNotTheGames) {
    fs::create_directory(folder / "Tryout");
    WriteFile(folder / "Tryout/hold", "");
    WriteProgram(folder / "Tryout/play",
                 "while [ -e hold ]; do sleep 0.05; done\necho played > PLAYED.TXT\n");
    WriteOneSlot(folder, "play");
    const fs::path game = scratch.Root() / "Spiel";
    fs::create_directories(game);
    WriteFile(game / "index.html", "<html></html>");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    TrySlot(window, 1);

    {
        Answers answers({Answer::Path(game), Answer::Proposal()});
        Click("Add a game from a folder...");
        ASSERT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
    }
    ASSERT_TRUE(document.Save().complete);
    Answers answers({Answer::Button(QMessageBox::Discard)}, Answers::Only::kMessageBoxes);
    fs::remove(folder / "Tryout/hold");
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Answered() == 1; }, kPatienceMs));
    EXPECT_NE(answers.Text().toStdString().find("added to the compilation's folder:\n\n"
                                                "Tryout/PLAYED.TXT\n\nRemove"),
              std::string::npos)
        << answers.Text().toStdString();
    EXPECT_FALSE(answers.Text().contains("Pelldrake.ini"));
    EXPECT_FALSE(fs::exists(folder / "Tryout/PLAYED.TXT"));
    EXPECT_TRUE(fs::exists(folder / "Spiel" / "index.html"));
    EXPECT_EQ(ParseProfileString(ReadFile(folder / "Pelldrake.ini"), "Launcher", "Game2Path"),
              "Spiel");
}

}  // namespace
}  // namespace pelldrake::studio
