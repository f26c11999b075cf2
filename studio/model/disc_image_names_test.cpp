#include "studio/model/disc_image_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelldrake::studio {
namespace {

struct NamesCase {
    std::vector<ImageEntry> entries;  // one folder's, in the writer's order
    std::vector<std::string> level1;
};

// The plain tree's names as libarchive's ISO 9660 writer makes them at level 1 (the image
// writer's test reads them back from an image it wrote).
TEST(DiscImageNames, Level1NamesAreTheWritersEightThreeNames) {
    const NamesCase cases[] = {
        {{{"MY-GAME", true}, {"game.exe", false}, {"KROETE.COM", false}},
         {"MY_GAME", "GAME.EXE", "KROETE.COM"}},
        // Each byte of a character beyond ASCII is one _; the name is cut to 8, its extension
        // to 3, and the last dot is the extension's.
        {{{"Sternenf\xC3\xA4nger", true},
          {"Sternenf\xC3\xA4nger.html", false},
          {"\xC3\x9C"
           "ber.TXT",
           false},
          {"verylongname.tar.gz", false},
          {"a.b.c", false},
          {"dosbox-0.74", true},
          {"name.longext", false}},
         {"STERNENF", "STERNENF.HTM", "__BER.TXT", "VERYLONG.GZ", "A_B.C", "DOSBOX_0.74",
          "NAME.LON"}},
        // A leading dot and what DOS does not allow become _; a trailing dot is no extension.
        {{{".hidden", false}, {"x~y#z", false}, {"a b", false}, {"noext.", false}},
         {"_HIDDEN", "X_Y_Z", "A_B", "NOEXT"}},
        // Clashes: the first keeps the name, the others keep 5 characters and are numbered, each
        // clash counted from 000, whether a folder or a file; an extension tells names apart.
        {{{"ABCDEFGH1", false},
          {"ABCDEFGH2", false},
          {"abcdefgh3.txt", false},
          {"abcdefgh4.txt", false},
          {"abcdefgh", true},
          {"abcdefgh.txt", false}},
         {"ABCDEFGH", "ABCDE000", "ABCDEFGH.TXT", "ABCDE000.TXT", "ABCDE001", "ABCDE001.TXT"}},
        // A short name keeps all it has before its number; a number taken already is passed.
        {{{"A-B", false}, {"A_B", false}, {"a+b", false}, {"A_B000", false}},
         {"A_B", "A_B001", "A_B002", "A_B000"}},
        {{{"\xC3\x9C"
           "BER.txt",
           false},
          {"\xC3\x9C"
           "ber.TXT",
           false}},
         {"__BER.TXT", "__BER000.TXT"}},
    };
    for (const NamesCase& test : cases) {
        EXPECT_EQ(Level1Names(test.entries), test.level1) << test.entries.front().path;
    }
}

TEST(DiscImageNames, EachEntryHasItsPathInThePlainTree) {
    const std::vector<ImageEntry> entries = {
        {"MY-GAME", true},        {"MY-GAME/game.exe", false},
        {"MY-GAME/data-1", true}, {"MY-GAME/data-1/x.dat", false},
        {"KROETE", true},         {"KROETE/KROETE.COM", false},
    };
    EXPECT_EQ(PlainTreePaths(entries),
              (std::vector<std::string>{"MY_GAME", "MY_GAME/GAME.EXE", "MY_GAME/DATA_1",
                                        "MY_GAME/DATA_1/X.DAT", "KROETE", "KROETE/KROETE.COM"}));
    // Capitals alone are no change: DOS finds a name whatever its case.
    const std::vector<RenamedEntry> renamed = RenamedInPlainTree(entries);
    ASSERT_EQ(renamed.size(), 2u);
    EXPECT_EQ(renamed[0].path, "MY-GAME");
    EXPECT_EQ(renamed[0].plainPath, "MY_GAME");
    EXPECT_EQ(renamed[1].path, "MY-GAME/data-1");
    EXPECT_EQ(renamed[1].plainPath, "MY_GAME/DATA_1");
}

// Windows reads the Joliet tree, whose names the writer cuts at 64 characters of UTF-16.
TEST(DiscImageNames, NamesLongerThanJolietHoldsAreListed) {
    const std::string sixtyFour(64, 'x');
    const std::vector<ImageEntry> entries = {
        {"Manuals", true},
        {"Manuals/" + sixtyFour, false},
        {"Manuals/" + sixtyFour + "y", false},
        // 63 characters, one of them beyond the basic plane: 64 units.
        {"Manuals/\xF0\x9F\x8E\xAE" + std::string(62, 'x'), false},
        {"Manuals/\xF0\x9F\x8E\xAE" + std::string(63, 'x'), false},
        // Umlauts are one unit each, however many bytes UTF-8 takes.
        {"\xC3\xA4" + std::string(63, 'x'), true},
    };
    EXPECT_EQ(CutInJoliet(entries),
              (std::vector<std::string>{"Manuals/" + sixtyFour + "y",
                                        "Manuals/\xF0\x9F\x8E\xAE" + std::string(63, 'x')}));
}

// The eighth folder down is moved to RR_MOVED at the top, with what it holds; the list names it.
TEST(DiscImageNames, AFolderTooDeepIsMovedToTheTop) {
    std::vector<ImageEntry> entries;
    std::string path;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h-8", "i"}) {
        path += (path.empty() ? "" : "/") + std::string(name);
        entries.push_back({path, true});
    }
    entries.push_back({path + "/x.txt", false});
    entries.push_back({"a/b/c/d/e/f/g/file.txt", false});
    const std::vector<std::string> plain = PlainTreePaths(entries);
    EXPECT_EQ(plain[6], "A/B/C/D/E/F/G");
    EXPECT_EQ(plain[7], "RR_MOVED/H_8");
    EXPECT_EQ(plain[8], "RR_MOVED/H_8/I");
    EXPECT_EQ(plain[9], "RR_MOVED/H_8/I/X.TXT");
    EXPECT_EQ(plain[10], "A/B/C/D/E/F/G/FILE.TXT");
    const std::vector<RenamedEntry> renamed = RenamedInPlainTree(entries);
    ASSERT_EQ(renamed.size(), 1u);
    EXPECT_EQ(renamed[0].path, "a/b/c/d/e/f/g/h-8");
    EXPECT_EQ(renamed[0].plainPath, "RR_MOVED/H_8");
}

// The slots DOSBox will not find from the image: a renamed folder or program, found as the
// launcher finds names (case-blind); not a direct slot, not one the image does not hold.
TEST(DiscImageNames, DosBoxSlotsWithARenamedFolderOrProgramAreListed) {
    const std::vector<ImageEntry> entries = {
        {"MY-GAME", true},
        {"MY-GAME/game.exe", false},
        {"KROETE", true},
        {"KROETE/KROETE.COM", false},
        {"KROETE/Long-Name.exe", false},
        {"web-page", true},
        {"web-page/index.html", false},
    };
    const Compilation compilation = ReadCompilation(
        "[Launcher]\r\nNumButtons=5\r\n"
        "Game1Name=Mein Spiel\r\nGame1Prog=dosbox\r\nGame1Path=my-game\r\nGame1Exe=GAME.EXE\r\n"
        "Game2Name=Kroete\r\nGame2Prog=dosbox\r\nGame2Path=KROETE\r\nGame2Exe=kroete.com\r\n"
        "Game3Name=Lang\r\nGame3Prog=dosbox\r\nGame3Path=.\\KROETE\\\r\nGame3Exe=LONG-NAME.EXE\r\n"
        "Game4Name=Seite\r\nGame4Path=web-page\r\nGame4Exe=index.html\r\n"
        "Game5Name=Fehlt\r\nGame5Prog=dosbox\r\nGame5Path=GONE-NOW\r\nGame5Exe=X.EXE\r\n"
        "Game6Name=Versteckt\r\nGame6Prog=dosbox\r\nGame6Path=MY-GAME\r\nGame6Exe=GAME.EXE\r\n");
    const std::vector<RenamedDosBoxSlot> slots = DosBoxSlotsRenamed(compilation, entries);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[0].slot, 1);
    EXPECT_EQ(slots[0].title, "Mein Spiel");
    EXPECT_EQ(slots[0].given, "my-game\\GAME.EXE");
    EXPECT_EQ(slots[0].plainPath, "MY_GAME\\GAME.EXE");
    EXPECT_EQ(slots[1].slot, 3);
    EXPECT_EQ(slots[1].given, "KROETE\\LONG-NAME.EXE");
    EXPECT_EQ(slots[1].plainPath, "KROETE\\LONG_NAM.EXE");
}

TEST(DiscImageNames, TheLabelsComeFromTheCompilationsName) {
    const struct {
        const char* name;
        const char* plain;
        const char* joliet;
    } cases[] = {
        {"Thornquill Klassiker-Sammlung", "THORNQUILL_KLASSIKER_SAMMLUNG", "Thornquill Klass"},
        {"Gr\xC3\xB6\xC3\x9F"
         "ere Spiele f\xC3\xBCr Kr\xC3\xB6ten",
         "GROESSERE_SPIELE_FUER_KROETEN",
         "Gr\xC3\xB6\xC3\x9F"
         "ere Spiele f"},
        {"  Caf\xC3\xA9 -- No. 2!  ", "CAFE_NO_2", "Caf\xC3\xA9 -- No. 2!"},
        {"A very long name of a compilation that goes on", "A_VERY_LONG_NAME_OF_A_COMPILATIO",
         "A very long name"},
        {"Eins: Zwei/Drei?", "EINS_ZWEI_DREI", "Eins_ Zwei_Drei_"},
        // Cut to 32, the plain label ends in no _.
        {"abcdefghijklmnopqrstuvwxyz12345 6", "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345",
         "abcdefghijklmnop"},
        // Nothing a label can hold: the fallback.
        {"", "PELLDRAKE", "PELLDRAKE"},
        {"\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85", "PELLDRAKE",
         "\xE2\x98\x85\xE2\x98\x85\xE2\x98\x85"},
        {"???", "PELLDRAKE", "PELLDRAKE"},
        // A character beyond the basic plane takes two of Joliet's 16.
        {"\xF0\x9F\x8E\xAE Spiele f\xC3\xBCr alle", "SPIELE_FUER_ALLE",
         "\xF0\x9F\x8E\xAE Spiele f\xC3\xBCr al"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(PlainVolumeLabel(test.name), test.plain) << test.name;
        EXPECT_EQ(JolietVolumeLabel(test.name), test.joliet) << test.name;
    }
}

}  // namespace
}  // namespace pelldrake::studio
