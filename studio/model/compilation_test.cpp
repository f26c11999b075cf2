/*
 * Checks the way from an INI file's bytes to a Compilation and back: ReadCompilation gives the
 * values, edits make new values of the struct, and SaveCompilation writes them over the bytes it
 * is handed. Many cases share kFile, and saved bytes are often read again by key, so that a value
 * is checked as a parser finds it; searches of the raw text cover the place and presence of lines.
 */
#include "studio/model/compilation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ini/profile_parser.h"

namespace pelldrake::studio {
namespace {

using namespace std::string_literals;

// Three slots shown, a fourth kept in the file, comments, an unknown key and a second section.
const std::string kFile =
    "; made by hand\r\n"
    "[Launcher]\r\n"
    "Name=Spiele f\xFCr alle\r\n"
    "NumButtons=3\r\n"
    "Game1Name=Eins\r\n"
    "Game1Prog=dosbox\r\n"
    "Game1Path=EINS\r\n"
    "Game1Exe=EINS.EXE\r\n"
    "Game2Name=Zwei\r\n"
    "Game2Exe=zwei.html\r\n"
    ";Game3 below\r\n"
    "Game3Name=Drei\r\n"
    "Game3Exe=drei.exe\r\n"
    "Game4Name=Vier\r\n"
    "Game9Name=Neun\r\n"
    "Colour=blue\r\n"
    "GameManual=Handbuch.html\r\n"
    "\r\n"
    "[Other]\r\n"
    "Name=other\r\n";

// Gives the value's bytes as they stand in the file, without the change to UTF-8 that
// ReadCompilation makes. Expectations on it are therefore in the file's encoding: a saved ß is
// "\xDF" here, not "\xC3\x9F".
std::string Read(const std::string& bytes, const std::string& key) {
    return ParseProfileString(bytes, "Launcher", key);
}

TEST(CompilationTest, ReadsWhatTheLauncherShowsInUtf8) {
    const Compilation compilation = ReadCompilation(kFile);
    EXPECT_EQ(compilation.name, "Spiele f\xC3\xBCr alle");
    EXPECT_EQ(compilation.manual, "Handbuch.html");
    EXPECT_EQ(compilation.slotCount, 3);
    EXPECT_EQ(compilation.slots[0][static_cast<int>(SlotField::kProg)], "dosbox");
    // kFile has no Game2Prog line, so the value is absent, which is told apart from an empty one.
    EXPECT_EQ(compilation.slots[1][static_cast<int>(SlotField::kProg)], std::nullopt);
    // Slot 4 is read although NumButtons is 3; WithSlotAdded relies on these values being there.
    EXPECT_EQ(compilation.slots[3][static_cast<int>(SlotField::kTitle)], "Vier");
}

// The form shows a value as the launcher and the preview do: a UTF-8 file's "Kr\xC3\xB6te" as
// Kröte, not as the Windows-1252 reading of its two bytes; and a value left as it was keeps its
// bytes when another is changed, in whatever encoding it stands.
TEST(CompilationTest, ReadsAUtf8ValueAsTheLauncherShowsItAndKeepsItsBytes) {
    const std::string utf8 =
        "[Launcher]\r\nName=Kr\xC3\xB6te\r\nNumButtons=1\r\n"
        "Game1Name=Sternenf\xC3\xA4nger\r\nGame1Path=Sternenf\xC3\xA4nger\r\n";
    // The name is UTF-8 but the title holds the single byte \xE4, so the encoding has to be judged
    // value by value, not once for the file.
    const std::string mixed =
        "[Launcher]\r\nName=Kr\xC3\xB6te\r\nNumButtons=1\r\n"
        "Game1Name=Sternenf\xE4nger\r\n";
    for (const std::string& file : {utf8, mixed}) {
        Compilation compilation = ReadCompilation(file);
        EXPECT_EQ(compilation.name, "Kr\xC3\xB6te");
        EXPECT_EQ(compilation.slots[0][static_cast<int>(SlotField::kTitle)],
                  "Sternenf\xC3\xA4nger");
        // Neither file has a Game1Cmd line, so the save must really write something while the
        // other values stay as they were.
        compilation.slots[0][static_cast<int>(SlotField::kCmd)] = "/x";
        const SavedFile saved = SaveCompilation(file, compilation);
        EXPECT_TRUE(saved.refusals.empty());
        EXPECT_EQ(Read(saved.bytes, "Name"), "Kr\xC3\xB6te");
        // Compared with the input, not with a fixed text: both titles read alike, but one is
        // stored as \xC3\xA4 and the other as \xE4.
        EXPECT_EQ(Read(saved.bytes, "Game1Name"), Read(file, "Game1Name"));
        EXPECT_EQ(Read(saved.bytes, "Game1Cmd"), "/x");
    }
    // A value typed anew is written in Windows-1252, the launcher's own.
    Compilation compilation = ReadCompilation(mixed);
    // The name replaced here stood in UTF-8; the new one must not take over that encoding.
    compilation.name = "Gro\xC3\x9F";
    EXPECT_EQ(Read(SaveCompilation(mixed, compilation).bytes, "Name"), "Gro\xDF");
}

TEST(CompilationTest, AnUnchangedCompilationSavesTheFileByteForByte) {
    // Inputs whose form would be lost if the file were built again from its values: no content, a
    // number with a blank and letters around it, an empty value, a line outside any section,
    // lower-case keys with quotes, and a UTF-8 letter beside a lone \xE4.
    for (const std::string& file :
         {kFile, ""s, "[Launcher]\nNumButtons= 2abc\nGame1Cmd=\n"s, "Name=x"s,
          "[launcher]\r\nname = 'quoted '\r\n"s,
          "[Launcher]\r\nName=Kr\xC3\xB6te \xE4\r\nGame1Exe=\xC3\xA4\r\n"s}) {
        const SavedFile saved = SaveCompilation(file, ReadCompilation(file));
        EXPECT_TRUE(saved.refusals.empty()) << file;
        EXPECT_EQ(saved.bytes, file);
    }
}

TEST(CompilationTest, RemovingAndReorderingMoveValuesNotLines) {
    Compilation compilation = ReadCompilation(kFile);
    compilation = WithSlotMoved(compilation, 3, 1);  // Drei, Eins, Zwei
    const SavedFile moved = SaveCompilation(kFile, compilation);
    ASSERT_TRUE(moved.refusals.empty());
    EXPECT_EQ(Read(moved.bytes, "Game1Name"), "Drei");
    // Drei has no kind, so the "dosbox" that stood in slot 1 must not stay behind and apply to it.
    EXPECT_EQ(Read(moved.bytes, "Game1Prog"), "");
    EXPECT_EQ(Read(moved.bytes, "Game1Exe"), "drei.exe");
    // The kind travels with Eins into slot 2, which had no Game2Prog line, so the save has to add
    // one.
    EXPECT_EQ(Read(moved.bytes, "Game2Prog"), "dosbox");
    EXPECT_EQ(Read(moved.bytes, "Game3Name"), "Zwei");
    // Each line keeps its place: the comment still stands before the third slot's title, and
    // the first slot's kind is emptied where it stands rather than removed.
    EXPECT_NE(moved.bytes.find(";Game3 below\r\nGame3Name=Zwei\r\n"), std::string::npos);
    EXPECT_NE(moved.bytes.find("Game1Name=Drei\r\nGame1Prog=\r\n"), std::string::npos);

    compilation = WithSlotRemoved(compilation, 1);  // Eins, Zwei; slot 3's lines go
    // Saved against kFile again, not moved.bytes: the compilation carries both edits, and the save
    // works out the difference from the bytes it is given.
    const SavedFile removed = SaveCompilation(kFile, compilation);
    ASSERT_TRUE(removed.refusals.empty());
    EXPECT_EQ(Read(removed.bytes, "NumButtons"), "2");
    EXPECT_EQ(Read(removed.bytes, "Game1Name"), "Eins");
    EXPECT_EQ(Read(removed.bytes, "Game2Name"), "Zwei");
    // Searched in the raw bytes because Read gives "" for an emptied line as well; a removed
    // slot's lines must be gone, unlike the emptied Game1Prog above.
    EXPECT_EQ(removed.bytes.find("Game3Name"), std::string::npos);
    EXPECT_EQ(removed.bytes.find("Game3Exe"), std::string::npos);
    // What the studio does not edit stays: the unshown slot, Game9, the unknown key, the rest.
    for (const char* kept : {"Game4Name=Vier\r\n", "Game9Name=Neun\r\n", "Colour=blue\r\n",
                             "; made by hand\r\n", "[Other]\r\nName=other\r\n"}) {
        EXPECT_NE(removed.bytes.find(kept), std::string::npos) << kept;
    }
}

TEST(CompilationTest, AnAddedSlotShowsTheKeysTheFileHoldsForIt) {
    Compilation compilation = WithSlotAdded(ReadCompilation(kFile));
    EXPECT_EQ(compilation.slotCount, 4);
    EXPECT_EQ(compilation.slots[3][static_cast<int>(SlotField::kTitle)], "Vier");
    compilation = WithSlotAdded(compilation);
    EXPECT_EQ(compilation.slots[4][static_cast<int>(SlotField::kTitle)], std::nullopt);
    // Five more on top of five would make ten; the count stops at seven and further calls change
    // nothing.
    for (int i = 0; i < 5; ++i) {
        compilation = WithSlotAdded(compilation);
    }
    EXPECT_EQ(compilation.slotCount, 7);
}

TEST(CompilationTest, ListsTheKeysTheStudioDoesNotShow) {
    const std::vector<UnshownKey> unshown = UnshownKeys(kFile, ReadCompilation(kFile));
    std::vector<std::string> listed;
    for (const UnshownKey& key : unshown) {
        listed.push_back(key.key + ": " + Worded(key.why));
    }
    // The comment inside the section is listed as a key, while the one before [Launcher] and the
    // Name under [Other] are not. Slots 4 and 9 get different reasons, as only the first could be
    // shown by adding a slot.
    EXPECT_EQ(listed, (std::vector<std::string>{
                          ";Game3 below: the launcher never reads this key",
                          "Game4Name: slot 4 is not shown: the compilation shows 3",
                          "Game9Name: the launcher has seven slots",
                          "Colour: the launcher never reads this key",
                      }));
}

TEST(CompilationTest, RefusesValuesTheLauncherCannotReadBackNamingTheField) {
    struct Case {
        int slot;  // 0: the compilation's name
        SlotField field;
        std::string value;
        std::string field_name;
        std::string reason_part;
    };
    // The first text is "Łódź", and its refusal must quote Ł. The literal is split before the d
    // because a hex escape would otherwise take that letter as another digit. The last value, 300
    // characters, is over the limit of 254.
    const Case cases[] = {
        {0, SlotField::kTitle,
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "Compilation name", "\xC5\x81"},
        {2, SlotField::kExe, "a\nb", "Slot 2 program", "line break"},
        {3, SlotField::kCmd, std::string(300, 'x'), "Slot 3 parameters", "at most 254"},
    };
    for (const Case& c : cases) {
        Compilation compilation = ReadCompilation(kFile);
        // The name needs its own branch: WithSlotValue counts slots from 1 and would ignore 0,
        // leaving nothing to refuse.
        if (c.slot == 0) {
            compilation.name = c.value;
        } else {
            compilation = WithSlotValue(compilation, c.slot, c.field, c.value);
        }
        const SavedFile saved = SaveCompilation(kFile, compilation);
        // An ASSERT, since the lines below index refusals[0]; it ends the whole test, so later
        // cases do not run after a failure.
        ASSERT_EQ(saved.refusals.size(), 1u) << c.field_name;
        EXPECT_EQ(FieldName(saved.refusals[0].key), c.field_name);
        EXPECT_NE(Worded(saved.refusals[0].reason).find(c.reason_part), std::string::npos)
            << Worded(saved.refusals[0].reason);
        EXPECT_EQ(saved.bytes, kFile);
    }
}

TEST(CompilationTest, ANewFileTakesTheValuesSet) {
    // Starts from an empty struct with no slots instead of a file read, so each value set below
    // differs from the empty bytes.
    Compilation compilation;
    compilation.name = "Neue Sammlung \xE2\x82\xAC";
    compilation = WithSlotAdded(compilation);
    // The blanks at both ends are part of the value; the save puts quotes around it so that they
    // survive being read back.
    compilation = WithSlotValue(compilation, 1, SlotField::kTitle, " Leerzeichen ");
    const SavedFile saved = SaveCompilation("", compilation);
    ASSERT_TRUE(saved.refusals.empty());
    // The section line is made too, the euro sign becomes the one byte \x80, and values never set,
    // such as the manual, get no line.
    EXPECT_EQ(saved.bytes,
              "[Launcher]\r\nName=Neue Sammlung \x80\r\nNumButtons=1\r\n"
              "Game1Name=\" Leerzeichen \"\r\n");
}

}  // namespace
}  // namespace pelldrake::studio
