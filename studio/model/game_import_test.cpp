/*
 * Checks how a publisher's folder becomes a slot: which program is proposed, which names a copied
 * folder may take, and what the new slot then holds. The first three tests loop over tables that
 * pair an input with its expected result, and the last two build their values by hand. They share
 * no state, so their order does not matter.
 */
#include "studio/model/game_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelldrake::studio {
namespace {

using namespace std::string_literals;

// The first bytes of a DOS program and of a 32-bit Windows program.
std::string DosHead() {
    // The four bytes at offset 60, where a Windows program gives the position of its PE header,
    // stay zero in these 64 bytes.
    std::string head = "MZ" + std::string(62, '\0');
    return head;
}

std::string WindowsHead() {
    // 2 + 58 bytes lead to offset 60, and the value there, 40 00 00 00, is little-endian 64, just
    // where "PE" follows. Padding and value must change together. The s suffix keeps the zero
    // bytes, at which a plain literal would be cut.
    std::string head = "MZ" + std::string(58, '\0') + "\x40\0\0\0"s + "PE\0\0"s;
    head += "\x4C\x01"s;  // i386
    head.resize(512, '\0');
    return head;
}

TEST(ProposeGameTest, FindsTheKindAndTheProgramByTheChecksRules) {
    struct Case {
        const char* what;
        std::vector<GameFile> files;
        bool dosBox;
        std::string program;
    };
    // KROETE.COM has no MZ header, so its name must decide, while fake.exe holds text and does not
    // count. Among the names Windows cannot open, the devices CON and aux drop out despite good
    // content, which leaves Spiel.txt.
    const Case cases[] = {
        {"a DOS game", {{"README.TXT", "text"}, {"KROETE.COM", "\xB4\x09"}}, true, "KROETE.COM"},
        {"a DOS .exe by its header", {{"GAME.EXE", DosHead()}}, true, "GAME.EXE"},
        {"a Windows game beside its set-up",
         {{"Setup.exe", WindowsHead()}, {"Game.exe", WindowsHead()}},
         false,
         "Game.exe"},
        {"a DOS game beside a Windows set-up",
         {{"SETUP.EXE", WindowsHead()}, {"PLAY.EXE", DosHead()}},
         true,
         "PLAY.EXE"},
        {"a browser game: its index page first",
         {{"about.txt", "x"}, {"index.html", "<html>"}},
         false,
         "index.html"},
        {"a document Windows opens", {{"Spiel.html", "<html>"}}, false, "Spiel.html"},
        {"nothing to start", {{"data.bin", "x"}}, false, ""},
        {"an .exe that is no program", {{"fake.exe", "text"}}, false, ""},
        {"names Windows cannot open passed over",
         {{"a:b?.txt", "x"},
          {"CON.EXE", WindowsHead()},
          {"aux.html", "<html>"},
          {"GAME.EXE", "not a program"},
          {"Spiel.txt", "x"}},
         false,
         "Spiel.txt"},
        {"nothing but such names", {{"NUL.COM", "\xB4\x09"}, {"end.", "x"}}, false, ""},
    };
    for (const Case& c : cases) {
        const ProposedGame game = ProposeGame(c.files);
        EXPECT_EQ(game.dosBox, c.dosBox) << c.what;
        EXPECT_EQ(game.program, c.program) << c.what;
    }
}

TEST(SuggestDosFolderNameTest, MakesAFreeDosNameFromTheTitle) {
    struct Case {
        std::string title;
        std::vector<std::string> taken;
        std::string name;
    };
    // The first title becomes KROETEIMNEBELDOS before it is cut to KROETEIM. A number must fit
    // within the eight characters: STERNENF gives up its F for STERNEN2, while KROETE has room for
    // a 2. A title without letters or digits still gets a name.
    const Case cases[] = {
        {"Kr\xC3\xB6te im Nebel (DOS)", {}, "KROETEIM"},
        {"Gro\xC3\x9F", {}, "GROSS"},
        {"Kro\xCC\x88te", {}, "KROETE"},  // decomposed
        {"Kr\xC3\xB6te", {"kroete"}, "KROETE2"},
        {"Sternenf\xC3\xA4nger", {"STERNENF"}, "STERNEN2"},
        {"!!!", {}, "GAME"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SuggestDosFolderName(c.title, c.taken), c.name) << c.title;
    }
}

TEST(CopiedNameRefusalTest, RefusesWhatTheLauncherOrWindowsCouldNotUse) {
    struct Case {
        std::string name;
        bool dosName;
        const char* reasonPart;  // nullptr: taken
    };
    const std::vector<std::string> taken = {"Manuals", "KROETE"};
    // The third name is split before its d, which would otherwise be read as one more digit of the
    // hex escape. KROETE2 passes beside the taken KROETE because whole names are compared, and
    // COM1.DAT fails although the device name has an extension.
    const Case cases[] = {
        {"Sternenf\xC3\xA4nger", false, nullptr},
        {"KROETE2", true, nullptr},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         false, "Windows-1252"},
        {"a:b", false, "Windows does not allow"},
        {"trailing.", false, "a dot or blank at its end"},
        {"COM1.DAT", false, "the name of a device"},
        {"Langer Name", true, "DOS name"},
        {"manuals", false, "holds that name already"},
        {"", false, "a name is needed"},
    };
    for (const Case& c : cases) {
        const std::optional<Message> found = CopiedNameRefusal(c.name, c.dosName, taken);
        const std::optional<std::string> refusal =
            found ? std::optional<std::string>(Worded(*found)) : std::nullopt;
        if (c.reasonPart == nullptr) {
            EXPECT_EQ(refusal, std::nullopt) << c.name;
        } else {
            // Ends the test here if there is no refusal, since the next line reads its text.
            ASSERT_TRUE(refusal.has_value()) << c.name;
            EXPECT_NE(refusal->find(c.reasonPart), std::string::npos) << *refusal;
        }
    }
    EXPECT_EQ(NameForCompilation("Sternenfa\xCC\x88nger"), "Sternenf\xC3\xA4nger");
}

// A game goes into the slot after the shown ones, each of its fields written; a compilation that
// shows seven games takes none, and its seventh slot stays as it was.
TEST(WithGameAddedTest, FillsTheNextSlotAndNeverOverwritesTheSeventh) {
    Compilation compilation;
    compilation.slotCount = 2;
    compilation.slots[2][static_cast<int>(SlotField::kCmd)] = "-old";  // a hidden slot's line
    const AddedGame game{"Kr\xC3\xB6te", ProposedGame{true, "KROETE.COM"}, "KROETE"};
    const std::optional<Compilation> added = WithGameAdded(compilation, game);
    ASSERT_TRUE(added.has_value());
    EXPECT_EQ(added->slotCount, 3);
    // The whole slot is compared, so the leftover "-old" must have given way to an empty value.
    const std::array<Value, kSlotFields> expected{"Kr\xC3\xB6te", "dosbox", "KROETE", "KROETE.COM",
                                                  ""};
    EXPECT_EQ(added->slots[2], expected);

    // The call above returned a changed copy, so compilation still shows two slots and this game
    // lands at index 2 too. Being a direct start, it leaves kProg empty although index.html is
    // proposed.
    const AddedGame direct{"Web", ProposedGame{false, "index.html"}, "Web\\Spiel"};
    EXPECT_EQ(WithGameAdded(compilation, direct)->slots[2][static_cast<int>(SlotField::kProg)],
              "");

    Compilation full = compilation;
    full.slotCount = keys::kMaxSlots;
    full.slots[6][0] = "Siebtes Spiel";
    EXPECT_EQ(WithGameAdded(full, game), std::nullopt);
}

TEST(WindowsFolderPathTest, JoinsTheComponentsTheWindowsWay) {
    EXPECT_EQ(WindowsFolderPath({}), "");
    EXPECT_EQ(WindowsFolderPath({"Spiele"}), "Spiele");
    EXPECT_EQ(WindowsFolderPath({"Spiele", "Kr\xC3\xB6te", "DOS"}), "Spiele\\Kr\xC3\xB6te\\DOS");
}

}  // namespace
}  // namespace pelldrake::studio
