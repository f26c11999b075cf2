// What comes into a compilation from elsewhere and what becomes of it on Undo, through the menus
// and the prompts: a game's folder copied in goes again only where the publisher says so.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

#include "studio/tests/studio_test_support.h"

namespace pelldrake::studio {
namespace {

namespace fs = std::filesystem;
using tests::Answer;
using tests::Answers;
using tests::Names;
using tests::StudioTest;
using tests::WriteFile;

class UndoCopyTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        fs::create_directories(game / "DATEN");
        WriteFile(game / "index.html", "<html></html>");
        WriteFile(game / "DATEN" / "LEVEL.DAT", std::string(3000, 'x'));
        OpenThroughTheMenu(folder);
        before = Names(folder);
        Answers answers({Answer::Path(game), Answer::Proposal()});
        Click("Add a game from a folder...");
        ASSERT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
        ASSERT_TRUE(fs::exists(folder / "Spiel" / "DATEN" / "LEVEL.DAT"));
        ASSERT_EQ(document.State().compilation.slotCount, 4);
    }

    const fs::path game = scratch.Root() / "Spiel";
    std::vector<std::string> before;
};

// Remove takes the copy and the slot away, and Redo cannot bring back a slot without its folder;
// Keep undoes the slot only, and the check then names the folder that ships unused, with its
// size; Cancel and a closed prompt undo nothing.
TEST_F(UndoCopyTest, UndoOfAnAddedGameOffersToRemoveItsCopiedFolder) {
    const struct {
        const char* what;
        Answer answer;
        bool undone;
        bool copyKept;
    } cases[] = {
        {"removed", Answer::Button(QMessageBox::Yes), true, false},
        {"kept", Answer::Button(QMessageBox::No), true, true},
        {"cancelled", Answer::Cancel(), false, true},
        {"closed", Answer::Close(), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (document.State().compilation.slotCount == 3) {
            // Back to an added game for the next case.
            if (document.UndoStack().canRedo()) {
                ASSERT_TRUE(Choose("Edit/Redo Add the game Spiel"));
            } else {
                Answers answers({Answer::Path(game), Answer::Proposal()});
                Click("Add a game from a folder...");
                ASSERT_EQ(answers.Answered(), 2);
            }
        }
        Answers answers({c.answer});
        ASSERT_TRUE(Choose("Edit/Undo Add the game Spiel"));
        ASSERT_EQ(answers.Answered(), 1);
        EXPECT_TRUE(
            answers.Text().contains("The folder \"Spiel\" (2.9 KB) was copied into the "
                                    "compilation for it"))
            << answers.Text().toStdString();
        EXPECT_EQ(document.State().compilation.slotCount, c.undone ? 3 : 4);
        EXPECT_EQ(fs::exists(folder / "Spiel"), c.copyKept);
        if (!c.copyKept) {
            EXPECT_EQ(Names(folder), before);
            EXPECT_FALSE(document.UndoStack().canRedo());
        }
        if (c.undone && c.copyKept) {
            // The check runs beside the window: its findings come within a frame, or later.
            EXPECT_TRUE(QTest::qWaitFor([&] {
                return FindingTexts().join("\n").contains(
                    "The folder \"Spiel\" (2.9 KB) is used by no game, the manual or DOSBox");
            }))
                << FindingTexts().join("\n").toStdString();
        }
    }
}

// An edit that copied nothing undoes at once, as does one whose copy is gone already.
TEST_F(UndoCopyTest, UndoAsksNothingWhereNothingCopiedStays) {
    Type("Compilation name", "Neu");
    {
        Answers none({});
        ASSERT_TRUE(Choose("Edit/Undo Edit the compilation's name"));
        EXPECT_EQ(none.Answered(), 0);
    }
    fs::remove_all(folder / "Spiel");
    Answers none({});
    ASSERT_TRUE(Choose("Edit/Undo Add the game Spiel"));
    EXPECT_EQ(none.Answered(), 0);
    EXPECT_EQ(document.State().compilation.slotCount, 3);
}

}  // namespace
}  // namespace pelldrake::studio
