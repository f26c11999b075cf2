/*
 * Runs IniReader on real files in a temporary folder, so the same tests exercise whichever
 * platform's reader is built. The fixture makes the folder before a test and removes it
 * afterwards; in between, a test writes bytes with Write, points a reader at PathOf the same name
 * and compares what ReadString returns. A missing or unreadable file is expected to show as an
 * empty string, not as an error.
 */
#include "ini_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "ini_corpus.h"

namespace pelldrake {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed with everything in it afterwards.
class IniReaderTest : public testing::Test {
protected:
    void SetUp() override {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        // create_directory returns false when the folder already exists, and the next number is
        // tried; a real failure, such as an unwritable temp folder, throws and so ends the loop.
        for (int attempt = 0; folder.empty(); ++attempt) {
            const fs::path candidate =
                fs::temp_directory_path() / ("pelldrake-ini-" + std::to_string(stamp + attempt));
            if (fs::create_directory(candidate)) {
                folder = candidate;
            }
        }
    }

    void TearDown() override {
        // With an error_code a failed removal does not throw, so the clean-up cannot fail a test
        // that passed.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const {
        // Binary mode keeps the line ends as given on Windows too. The stream is a temporary,
        // closed at the end of the statement, so a read that follows sees the bytes.
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path folder;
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
    // There is no file yet. The same reader must find the value once the file appears, follow its
    // change and lose it with the file, which a cached copy would not do.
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
    // No path is set yet, so neither of the existing files may be found.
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

#ifndef _WIN32
// Opening a FIFO for reading normally blocks until a writer comes, so a reader that merely opened
// the path would hang here rather than fail.
TEST_F(IniReaderTest, AFifoWithoutWriterReadsAsEmptyWithoutWaiting) {
    ASSERT_EQ(mkfifo(PathOf("Pelldrake.ini").c_str(), 0600), 0);
    IniReader reader;
    reader.SetFile(PathOf("Pelldrake.ini"));
    EXPECT_EQ(reader.ReadString("Name", "Launcher"), "");
}

TEST_F(IniReaderTest, AnUnreadableFileReadsAsEmpty) {
    // Mode bits do not hold root back: the value would be read and the expectation below would
    // fail.
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    Write("Pelldrake.ini", "[Launcher]\nName=secret\n");
    // TearDown can still delete the file, as that takes write permission on the folder, not on the
    // file.
    ASSERT_EQ(chmod(PathOf("Pelldrake.ini").c_str(), 0), 0);
    IniReader reader;
    reader.SetFile(PathOf("Pelldrake.ini"));
    EXPECT_EQ(reader.ReadString("Name", "Launcher"), "");
}
#endif

}  // namespace
}  // namespace pelldrake
