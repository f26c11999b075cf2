#include "host/ini_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "core/ini/profile_parser.h"
#include "core/ini/profile_writer.h"
#include "host/tools/ini_corpus_writer.h"
#include "ini_corpus.h"
#include "testing/scratch_folder.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test.
class IniReaderTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    }

    test_support::ScratchFolder scratch{"pelldrake-ini-"};
    const fs::path& folder = scratch.Root();
};

// Built for Windows this compares the platform's GetPrivateProfileStringA with the corpus (and so
// with our parser, which the corpus binds); built natively it checks our reader on real files.
TEST_F(IniReaderTest, ReadsTheCorpusFilesAsTheWindowsReaderDoes) {
    ASSERT_TRUE(testdata::WriteIniCorpus(folder.string()));
    for (const testdata::IniCorpusFile& file : testdata::IniCorpus()) {
        IniReader reader;
        reader.SetFile(PathOf(file.name));
        for (const testdata::IniQuery& query : file.queries) {
            EXPECT_EQ(reader.ReadString(query.key, query.section), query.expected)
                << file.name << " [" << query.section << "] " << query.key;
        }
    }
}

TEST_F(IniReaderTest, ReadsTheFileAnewAtEveryCall) {
    IniReader reader;
    reader.SetFile(PathOf("Pelldrake.ini"));
    EXPECT_EQ(reader.ReadString("Game2Exe", "Launcher"), "");
    Write("Pelldrake.ini", "[Launcher]\r\nGame2Exe=OLD.EXE\r\n");
    EXPECT_EQ(reader.ReadString("Game2Exe", "Launcher"), "OLD.EXE");
    Write("Pelldrake.ini", "[Launcher]\r\nGame2Exe=NEW.EXE\r\n");
    EXPECT_EQ(reader.ReadString("Game2Exe", "Launcher"), "NEW.EXE");
    fs::remove(folder / "Pelldrake.ini");
    EXPECT_EQ(reader.ReadString("Game2Exe", "Launcher"), "");
}

TEST_F(IniReaderTest, SetFileReplacesThePathAndReadsNothing) {
    Write("a.ini", "[Launcher]\nName=A\n");
    Write("b.ini", "[Launcher]\nName=B\n");
    IniReader reader;
    EXPECT_EQ(reader.ReadString("Name", "Launcher"), "");
    reader.SetFile(PathOf("a.ini"));
    EXPECT_EQ(reader.ReadString("Name", "Launcher"), "A");
    reader.SetFile(PathOf("b.ini"));
    EXPECT_EQ(reader.ReadString("Name", "Launcher"), "B");
}

// The launcher names its file ".\Pelldrake.ini"; whoever wrote the folder may have spelled the
// name differently, which Windows does not mind.
TEST_F(IniReaderTest, APathWrittenTheWindowsWayNamesTheFileRegardlessOfCase) {
    Write("Pelldrake.ini", "[Launcher]\nName=found\n");
    IniReader reader;
    reader.SetFile(folder.string() + "\\PELLDRAKE.INI");
    EXPECT_EQ(reader.ReadString("Name", "Launcher"), "found");
}

// What the writer writes, the platform's reader (GetPrivateProfileStringA, built for Windows)
// reads back: every tricky value set in every file of the corpus the writer may rewrite, in
// place of an old value and as a new key. Each file has a name of its own, so no reader's cache
// can stand in for the file.
TEST_F(IniReaderTest, ReadsBackEveryValueTheWriterWrote) {
    int written = 0;
    for (const testdata::IniCorpusFile& file : testdata::IniCorpus()) {
        if (file.kind != testdata::IniFileKind::kFile || testdata::HasByteOrderMark(file.bytes)) {
            continue;
        }
        for (const std::string& value : testdata::TrickyProfileValues()) {
            const ProfileRewrite rewrite =
                RewriteProfile(file.bytes, "Launcher", {{"Name", value}, {"Game7Cmd", value}});
            ASSERT_TRUE(rewrite.refusals.empty()) << file.name;
            const std::string name = "written" + std::to_string(written++) + ".ini";
            Write(name, rewrite.bytes);
            IniReader reader;
            reader.SetFile(PathOf(name));
            EXPECT_EQ(reader.ReadString("Name", "Launcher"), value) << file.name;
            EXPECT_EQ(reader.ReadString("Game7Cmd", "Launcher"), value) << file.name;
        }
    }
}

#ifdef _WIN32
// Random files of headers, keys and values built from the troublesome pieces, in every encoding,
// read by the platform and by our parser. The seed is fixed, so a failure repeats. Characters
// for which Windows knows a similar-looking letter are left out, as our parser does not.
TEST_F(IniReaderTest, RandomFilesReadAsTheParserReadsThem) {
    std::mt19937 random(20240611);
    const auto pick = [&](const std::vector<std::string>& pieces) {
        return pieces[random() % pieces.size()];
    };
    const std::string nul(1, '\0');
    const std::vector<std::string> names = {"S", "s", "Ab", "aB",   "\xE9", "\xC9", "x y",
                                            "",  "K", "k",  "\xDF", "S]",   "[S",   "\"S\""};
    const std::vector<std::string> blanks = {"",     "",     "",     " ",    "\t",
                                             "\x1A", "\x0B", "\x0C", "\xA0", nul};
    const std::vector<std::string> values = {"",
                                             "v",
                                             "\"v\"",
                                             "'v'",
                                             "\"",
                                             "'",
                                             "\"v",
                                             "v\"",
                                             "\"\"",
                                             "a=b",
                                             "v;c",
                                             "\"a\"b\"",
                                             "\xFC",
                                             "\xC3\xA9",
                                             "\xED\xA0\x80",
                                             nul + "z",
                                             "\"z" + nul + "\"",
                                             std::string(260, 'r'),
                                             "\"" + std::string(253, 'q') + "\"",
                                             "\"" + std::string(254, 'q') + "\""};
    const std::vector<std::string> lineEnds = {"\n", "\r\n", "\r", "\n\r"};
    const std::vector<std::string> marks = {"", "", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};
    IniReader reader;
    reader.SetFile(PathOf("random.ini"));
    for (int fileNumber = 0; fileNumber < 1000; ++fileNumber) {
        std::string text;
        for (unsigned int line = random() % 12; line > 0; --line) {
            text += pick(blanks);
            const unsigned int kind = random() % 10;
            if (kind < 3) {
                text += "[" + pick(blanks) + pick(names) + pick(blanks) +
                        (random() % 8 != 0 ? "]" : "") + (random() % 4 == 0 ? pick(values) : "");
            } else if (kind < 9) {
                text += pick(names) + pick(blanks) + (random() % 8 != 0 ? "=" : "") + pick(blanks) +
                        pick(values);
            }
            text += pick(blanks) + pick(lineEnds);
        }
        const std::string mark = pick(marks);
        std::string bytes = mark;
        if (mark.size() == 2) {
            // Each byte widened to one character; U+4E2D and a lone surrogate stand in for
            // characters the code page lacks.
            for (char c : text) {
                const char16_t unit = c == '\xE9' && random() % 2 == 0 ? 0x4E2D
                                      : c == '\xFC' && random() % 2 == 0
                                          ? 0xD800
                                          : static_cast<unsigned char>(c);
                const char low = static_cast<char>(unit & 0xFF);
                const char high = static_cast<char>(unit >> 8);
                bytes += mark == "\xFF\xFE" ? std::string{low, high} : std::string{high, low};
            }
        } else {
            bytes += text;
        }
        Write("random.ini", bytes);
        for (int query = 0; query < 8; ++query) {
            const std::string section = random() % 3 == 0 ? "" : pick(blanks) + pick(names);
            const std::string key = pick(names) + pick(blanks);
            ASSERT_EQ(reader.ReadString(key, section), ParseProfileString(bytes, section, key))
                << "file " << fileNumber << " [" << section << "] " << key;
        }
    }
}
#else
TEST_F(IniReaderTest, AFifoWithoutWriterReadsAsEmptyWithoutWaiting) {
    ASSERT_EQ(mkfifo(PathOf("Pelldrake.ini").c_str(), 0600), 0);
    IniReader reader;
    reader.SetFile(PathOf("Pelldrake.ini"));
    EXPECT_EQ(reader.ReadString("Name", "Launcher"), "");
}
#endif

}  // namespace
}  // namespace pelldrake
