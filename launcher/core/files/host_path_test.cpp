/*
 * Checks that paths composed the Windows way find the right names on a host whose names have case,
 * with InMemoryFiles standing in for the disk. The fixture lays out the same tree below an
 * absolute root and below the current folder, so one table of cases serves both the absolute and
 * the relative test. Later tests stack CaseBlindFiles and RootedFiles over such a set and ask
 * through the wrappers. The tests at the end cover ComponentsBelow and HostPathText, which work on
 * the text of a path alone and need no files.
 */
#include "core/files/host_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/files/in_memory_files.h"

namespace pelldrake {
namespace {

// A small compilation, spelled the way a copy from a Windows medium may arrive, laid out twice:
// below an absolute root and below the current folder.
class HostPathTest : public ::testing::Test {
protected:
    // The tree holds pairs that differ only in case: the file "BOTH" beside the folder "both",
    // "DATA" beside "Data", "readme.TXT" beside "README.txt". InMemoryFiles matches byte for byte,
    // so both of a pair exist and the table can tell which one wins.
    void SetUp() override {
        for (const std::string& top : {root + "/", std::string()}) {
            // A literal is split after an escape where the next letter is a hex digit: "\x9C"
            // followed directly by "ber" would be read as one longer escape. "\x9CLL" needs no
            // split, since L is no hex digit.
            for (const char* folder : {"Comp Dir/Game1", "Comp Dir/MANUALS", "Comp Dir/both",
                                       "Comp Dir/DATA", "Comp Dir/Data",
                                       "Comp Dir/\xC3\x9C"
                                       "ber",
                                       "Comp Dir/Spiele fu\xCC\x88r Kinder", "Comp Dir/M\xC3\x9CLL"}) {
                files.AddFolder(top + folder);
            }
            for (const char* file :
                 {"Comp Dir/Game1/Game.EXE", "Comp Dir/MANUALS/handbuch.pdf", "Comp Dir/BOTH",
                  "Comp Dir/both/x.txt", "Comp Dir/readme.TXT", "Comp Dir/README.txt",
                  "Comp Dir/Spiele fu\xCC\x88r Kinder/Gro\xC3\x9F"
                  "e.txt",
                  "Comp Dir/M\xC3\x9CLL/x.txt", "Comp Dir/m\xC3\xBCll", "Comp Dir/alt-\xE4"}) {
                files.AddFile(top + file, "x");
            }
        }
    }

    // Without a slash at its end, since the tests append the separator themselves, a backslash for
    // the composed path and a slash for the expected one.
    const std::string root = "/media/cdrom";
    InMemoryFiles files;
};

// The test of HostPathText uses this pair as well, with the raw path in the first member and its
// display text in the second.
struct ResolveCase {
    const char* composed;
    const char* resolved;
};

// Both columns are below the temporary root.
const ResolveCase kBelowRoot[] = {
    {"Comp Dir\\Game1\\Game.EXE", "Comp Dir/Game1/Game.EXE"},
    {"comp dir\\GAME1\\game.exe", "Comp Dir/Game1/Game.EXE"},
    {"COMP DIR/Manuals\\HANDBUCH.PDF", "Comp Dir/MANUALS/handbuch.pdf"},
    {"comp dir\\\\game1", "Comp Dir/Game1"},
    {"comp dir\\game1\\", "Comp Dir/Game1"},
    {"comp dir\\\\GAME.EXE", "Comp Dir/GAME.EXE"},
    {"comp dir\\nothere\\game1\\game.exe", "Comp Dir/nothere/game1/game.exe"},
    {"comp dir\\game1\\..\\manuals\\.\\HANDBUCH.PDF", "Comp Dir/Game1/../MANUALS/./handbuch.pdf"},
    {"comp dir\\game1\\game.exe\\more", "Comp Dir/Game1/Game.EXE/more"},
    // The folder wins where more follows, the first name in byte order at the end.
    {"comp dir\\Both\\X.TXT", "Comp Dir/both/x.txt"},
    {"comp dir\\Both", "Comp Dir/BOTH"},
    {"comp dir\\data", "Comp Dir/DATA"},
    {"comp dir\\Data", "Comp Dir/Data"},
    {"comp dir\\readme.txt", "Comp Dir/README.txt"},
    // Names are compared as text: Windows-1252 or UTF-8 in the INI file, UTF-8 on the host,
    // composed or not, with the case of umlauts ignored as well.
    {"comp dir\\\xC3\xBC"
     "ber",
     "Comp Dir/\xC3\x9C"
     "ber"},
    {"comp dir\\\xFC"
     "BER",
     "Comp Dir/\xC3\x9C"
     "ber"},
    {"comp dir\\SPIELE F\xDCR KINDER\\gro\xDF"
     "e.TXT",
     "Comp Dir/Spiele fu\xCC\x88r Kinder/Gro\xC3\x9F"
     "e.txt"},
    {"comp dir\\spiele f\xFCr kinder\\GROSSE.TXT", "Comp Dir/Spiele fu\xCC\x88r Kinder/GROSSE.TXT"},
    {"comp dir\\m\xFCll", "Comp Dir/m\xC3\xBCll"},
    {"comp dir\\m\xFCll\\x.txt", "Comp Dir/M\xC3\x9CLL/x.txt"},
    // A name that is not UTF-8 on the host is found byte for byte, ignoring ASCII case.
    {"comp dir\\ALT-\xE4", "Comp Dir/alt-\xE4"},
    {"comp dir\\alt-\xC4", "Comp Dir/alt-\xC4"},
};

// Root goes through the resolution too and has to come out unchanged. "/media/cdrom\comp
// dir\\GAME.EXE" becomes "/media/cdrom/Comp Dir/GAME.EXE": the folder takes the host's spelling,
// while the file lies in Game1 and not here, so its name stays as written.
TEST_F(HostPathTest, FindsAbsolutePathsRegardlessOfCase) {
    for (const ResolveCase& c : kBelowRoot) {
        EXPECT_EQ(ResolveHostPath(files, root + "\\" + c.composed), root + "/" + c.resolved)
            << c.composed;
    }
}

TEST_F(HostPathTest, RelativePathsResolveAgainstTheCurrentFolderAndStayRelative) {
    for (const ResolveCase& c : kBelowRoot) {
        EXPECT_EQ(ResolveHostPath(files, c.composed), c.resolved) << c.composed;
    }
    // Above the current folder.
    InMemoryFiles above;
    // This set has no current folder of its own, so a leading ".." is kept as a folder entry that
    // can be listed.
    above.AddFile("../MANUALS/handbuch.pdf", "x");
    EXPECT_EQ(ResolveHostPath(above, "..\\manuals\\handbuch.PDF"), "../MANUALS/handbuch.pdf");
}

TEST_F(HostPathTest, PathsWithoutComponents) {
    // A separator at the start decides between "/" and ".". In "./" the "." is a component of its
    // own and is kept.
    const ResolveCase cases[] = {{"", "."}, {"\\\\", "/"}, {"/", "/"}, {"\\", "/"}, {"./", "."}};
    for (const ResolveCase& c : cases) {
        EXPECT_EQ(ResolveHostPath(files, c.composed), c.resolved) << c.composed;
    }
}

TEST_F(HostPathTest, ResolvesAFolderBelowABase) {
    struct Case {
        const char* folder;
        std::vector<std::string> components;
    };
    // A separator at the start does not make the folder absolute: "\GAME1\" is still looked up
    // below the base. ".." stays in the result and the search goes on behind it, so GAME1 is found
    // as "Game1". Behind "nothere" the search is over, and "game1" keeps its small letter although
    // the base holds "Game1".
    const Case cases[] = {
        {"game1", {"Game1"}},
        {"\\GAME1\\", {"Game1"}},
        {"", {}},
        {"\\\\", {}},
        {"manuals\\..\\GAME1", {"MANUALS", "..", "Game1"}},
        {"nothere\\game1", {"nothere", "game1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveFolderBelow(files, root + "/Comp Dir", c.folder), c.components)
            << c.folder;
    }
    // With an empty base the search starts in the current folder, where the fixture's relative
    // copy lies.
    EXPECT_EQ(ResolveFolderBelow(files, "", "comp dir\\game1"),
              (std::vector<std::string>{"Comp Dir", "Game1"}));
}

TEST_F(HostPathTest, CaseBlindFilesFindEachPathAsTheLauncherNamesIt) {
    const CaseBlindFiles caseBlind(files);
    EXPECT_EQ(caseBlind.Kind("COMP DIR\\game1"), EntryKind::Folder);
    EXPECT_EQ(caseBlind.Kind(".\\comp dir\\manuals\\HANDBUCH.PDF"), EntryKind::File);
    EXPECT_EQ(caseBlind.Read("comp dir\\game1\\game.exe", 10), "x");
    EXPECT_EQ(caseBlind.Kind("comp dir\\nothere"), EntryKind::Missing);
    // An exact spelling goes before the byte order, so "both" reaches the folder. Written "Both",
    // the path would end at the file "BOTH", which has nothing to list.
    EXPECT_EQ(caseBlind.List("COMP DIR\\both"), std::vector<std::string>{"x.txt"});
}

TEST(HoldsLauncherIni, FindsTheLaunchersIniRegardlessOfCase) {
    struct Case {
        const char* layout;  // the one entry made in the folder
        bool file;
        bool holds;
    };
    const Case cases[] = {
        {"Pelldrake.ini", true, true},
        {"PELLDRAKE.INI", true, true},
        {"Pelldrake.ini", false, false},  // a folder of that name
        {"Pelldrake.ini.txt", true, false},
    };
    for (const Case& c : cases) {
        // A new set for each case, so that the INI file of one row cannot satisfy the next.
        InMemoryFiles files;
        if (c.file) {
            files.AddFile("/disc/" + std::string(c.layout), "[Launcher]\n");
        } else {
            files.AddFolder("/disc/" + std::string(c.layout));
        }
        EXPECT_EQ(HoldsLauncherIni(files, "/disc"), c.holds) << c.layout;
        // A folder that does not exist is an ordinary "no", not an error.
        EXPECT_FALSE(HoldsLauncherIni(files, "/no such folder")) << c.layout;
    }
}

// Asked for by the launcher's relative names, case-blind over rooted files find the compilation's
// files below its folder as they would from within it.
TEST(RootedFiles, TakeRelativePathsBelowTheirRoot) {
    // The current folder lies apart from the disc, so a relative name that reached the disk
    // without the root in front would find nothing.
    InMemoryFiles disk("/elsewhere");
    disk.AddFile("/media/disc/GAMEART.BMP", "BM");
    disk.AddFile("/media/disc/KROETE/KROETE.COM", "\xB4\x09", true);
    const RootedFiles rooted("/media/disc", disk);
    // The case-blind layer searches through the rooted one, so the listings it compares names with
    // come from below the root as well.
    const CaseBlindFiles files(rooted);
    EXPECT_EQ(files.Read("gameart.bmp", 10), "BM");
    EXPECT_EQ(files.Kind(".\\Kroete\\kroete.com"), EntryKind::File);
    EXPECT_EQ(files.Kind("kroete"), EntryKind::Folder);
    EXPECT_TRUE(files.IsExecutable("KROETE\\KROETE.COM"));
    EXPECT_EQ(files.List("."), (std::vector<std::string>{"GAMEART.BMP", "KROETE"}));
    // An absolute path stays as it is.
    EXPECT_EQ(rooted.Read("/media/disc/GAMEART.BMP", 10), "BM");
    EXPECT_EQ(rooted.Kind("/media/KROETE"), EntryKind::Missing);
}

TEST(ComponentsBelow, NamesWhatLiesBelowAFolderByWholeNamesOnly) {
    using Components = std::optional<std::vector<std::string>>;
    // The optional keeps two answers apart: an empty list for the folder itself, none for a path
    // outside it. The empty list is spelled out as a vector because plain {} would make an empty
    // optional.
    const struct {
        const char* folder;
        const char* path;
        Components expected;
    } cases[] = {
        {"/a", "/a/b/c", Components({"b", "c"})},
        {"/a/", "/a/b", Components({"b"})},
        {"/a", "/a", Components(std::vector<std::string>{})},
        {"/a", "/a/", Components(std::vector<std::string>{})},
        {"/a", "/ab", std::nullopt},
        {"/a/b", "/a", std::nullopt},
        {"/a", "/b/a", std::nullopt},
        {"/", "/x", Components({"x"})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ComponentsBelow(c.folder, c.path), c.expected) << c.folder << " " << c.path;
    }
}

TEST(HostPathText, ReadsEachComponentInItsOwnEncoding) {
    // The bytes C3 BC are valid UTF-8 and stay, while the lone FC in the next component is not and
    // is read as Windows-1252, giving C3 BC. Byte 80 becomes the euro sign, E2 82 AC. Doubled and
    // final slashes are kept, unlike in a resolved path.
    const ResolveCase cases[] = {
        {"/home/j\xC3\xBCrgen/Spiele f\xFCr Kinder/run.sh",
         "/home/j\xC3\xBCrgen/Spiele f\xC3\xBCr Kinder/run.sh"},
        {"Stra\xDF"
         "e//\x80/",
         "Stra\xC3\x9F"
         "e//\xE2\x82\xAC/"},
        {"", ""},
        {"/", "/"},
    };
    for (const ResolveCase& c : cases) {
        EXPECT_EQ(HostPathText(c.composed), c.resolved) << c.composed;
    }
}

}  // namespace
}  // namespace pelldrake
