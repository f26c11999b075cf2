// The folder chooser of a launcher started without a compilation, answered as a user would.
#include "ui/qt/compilation_chooser_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <filesystem>
#include <functional>

#include "core/files/host_path.h"
#include "host/disk_files.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/tests/test_driver.h"

namespace pelldrake::ui::testing {
namespace {

namespace fs = std::filesystem;

// Picks folder in the chooser shown next (or cancels it, for an empty folder), then runs next.
void Answer(const fs::path& folder, std::function<void()> next = nullptr) {
    Post([folder, next] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr) << "no folder chooser shown";
        if (next) {
            next();
        }
        if (folder.empty()) {
            chooser->reject();
        } else {
            chooser->setDirectory(QString::fromStdString(folder.string()));
            QMetaObject::invokeMethod(chooser, "accept");
        }
    });
}

class CompilationChooser : public ::testing::Test {
protected:
    CompilationChooser() {
        compilation.WriteIni("[Launcher]\r\nName=Chosen\r\n");
        fs::create_directories(empty);
    }

    std::optional<std::string> Choose() {
        return qt::ChooseCompilationFolder(
            compilation.Root().parent_path().string(),
            [](const std::string& folder) { return HoldsLauncherIni(DiskFiles(), folder); });
    }

    Compilation compilation;
    const fs::path empty = compilation.Root() / "no compilation here";
};

TEST_F(CompilationChooser, TakesAFolderThatHoldsTheIni) {
    Answer(compilation.Root());
    const std::optional<std::string> chosen = Choose();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(fs::equivalent(*chosen, compilation.Root()));
}

TEST_F(CompilationChooser, RefusesAFolderWithoutIniWithANoteAndAsksAgain) {
    std::optional<MessageBoxSeen> note;
    Answer(empty, [&] {
        // The note comes up once this chooser has closed; the chooser after it is answered then.
        Post([&] {
            note = DismissMessageBox();
            Answer(compilation.Root());
        });
    });
    const std::optional<std::string> chosen = Choose();
    ASSERT_TRUE(note.has_value());
    EXPECT_NE(note->text.find("no Pelldrake.ini"), std::string::npos) << note->text;
    ASSERT_TRUE(chosen.has_value());
    EXPECT_TRUE(fs::equivalent(*chosen, compilation.Root()));
}

TEST_F(CompilationChooser, CancelEndsQuietly) {
    Answer(fs::path());
    EXPECT_EQ(Choose(), std::nullopt);
    EXPECT_EQ(DismissMessageBox(), std::nullopt);
}

}  // namespace
}  // namespace pelldrake::ui::testing
