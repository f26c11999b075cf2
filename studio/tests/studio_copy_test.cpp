// The studio's copies as a publisher meets them - a game's folder, the manual, the whole
// compilation - however long one file takes: the copy runs beside the window, its dialog shows
// the bytes copied within the file, the window is drawn and takes nothing else, and Cancel (or
// the dialog's close box) stops the copy half-way and leaves nothing of it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "host/tests/disk_fault_posix.h"
#include "studio/qt/copy_progress.h"
#include "studio/tests/studio_test_support.h"

namespace pelldrake::studio {
namespace {

namespace fs = std::filesystem;
using test_support::DiskCall;
using test_support::DiskGate;
using tests::Answer;
using tests::Answers;
using tests::Names;
using tests::StudioTest;
using tests::WriteFile;

// A file of eight chunks of the copy's (a MiB each), sparse: made at once, whatever its size.
void WriteLargeFile(const fs::path& path) {
    WriteFile(path, "");
    fs::resize_file(path, 8 << 20);
}

// How the user cancels a copy.
enum class CancelBy { kButton, kEscape, kCloseBox };
const CancelBy kEveryWay[] = {CancelBy::kButton, CancelBy::kEscape, CancelBy::kCloseBox};
const char* Named(CancelBy way) {
    return way == CancelBy::kButton ? "Cancel" : way == CancelBy::kEscape ? "Escape" : "close box";
}

// The copy held at its fifth write, half-way through a file of eight chunks, while the user looks
// at the window: once the progress dialog shows the copy's progress, the user cancels it, and the
// copy goes on only then. What the user saw is kept.
class CancelledHalfWay {
public:
    CancelledHalfWay(QWidget& window, CancelBy way) : window(window), way(way) {
        clock.start();
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [this] { Look(); });
        look.start();
    }

    bool cancelled = false;
    // While the copy was held: how often the window's thread looked (it runs its events), and what
    // the dialog showed, of 0 to its maximum.
    int looksWhileHeld = 0;
    int shown = -1;
    int maximum = -1;
    QString label;
    QString labelAfterCancel;
    bool modalToTheWindow = false;
    bool stayedUntilTheCopyEnded = false;

private:
    void Look() {
        if (cancelled) {
            return;
        }
        // Never a test that waits for ever: the copy goes on, and the test fails.
        if (clock.elapsed() > 15000) {
            ADD_FAILURE() << "the copy's dialog never showed its progress";
            cancelled = true;
            gate.Open();
            return;
        }
        if (!gate.Holding()) {
            return;
        }
        ++looksWhileHeld;
        auto* progress = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        // The dialog comes up once the copy has taken a moment, with the bytes copied.
        if (progress == nullptr || !progress->isVisible() || progress->value() <= 0 ||
            looksWhileHeld < 10) {
            return;
        }
        shown = progress->value();
        maximum = progress->maximum();
        label = progress->labelText();
        modalToTheWindow =
            progress->windowModality() == Qt::WindowModal && progress->parentWidget() == &window;
        switch (way) {
            case CancelBy::kButton:
                for (QAbstractButton* button : progress->findChildren<QAbstractButton*>()) {
                    if (button->text() == "Cancel") {
                        button->click();
                    }
                }
                break;
            case CancelBy::kEscape:
                QTest::keyClick(progress, Qt::Key_Escape);
                break;
            case CancelBy::kCloseBox:
                progress->close();
                break;
        }
        labelAfterCancel = progress->labelText();
        stayedUntilTheCopyEnded = progress->isVisible();
        cancelled = true;
        gate.Open();
    }

    QWidget& window;
    CancelBy way;
    DiskGate gate{DiskCall::kWrite, 4};
    QElapsedTimer clock;
    QTimer look;
};

class StudioCopyTest : public StudioTest {
protected:
    // Checks what the user saw of a copy cancelled half-way: the dialog, modal to the window,
    // showed the bytes copied so far while the window's thread went on with its events, and
    // stayed, saying so, until the cancelled copy had ended.
    static void ExpectCancelledHalfWay(const CancelledHalfWay& user, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(user.cancelled);
        EXPECT_GE(user.looksWhileHeld, 10);
        EXPECT_GT(user.shown, 0);
        EXPECT_LT(user.shown, user.maximum);
        EXPECT_TRUE(user.label.startsWith("Copying ")) << user.label.toStdString();
        EXPECT_TRUE(user.modalToTheWindow);
        EXPECT_TRUE(user.labelAfterCancel.startsWith("Cancelling"))
            << user.labelAfterCancel.toStdString();
        EXPECT_TRUE(user.stayedUntilTheCopyEnded);
    }
};

// A game whose folder holds one large file: the dialog shows the bytes copied within it, and
// Cancel stops the copy half-way through it; nothing of the copy stays, and no slot is added.
TEST_F(StudioCopyTest, AGameWithOneLargeFileIsCancelledHalfWayThroughIt) {
    const fs::path game = scratch.Root() / "Riese";
    fs::create_directories(game);
    WriteFile(game / "RIESE.EXE", "MZ");
    WriteLargeFile(game / "DATA.BIN");
    OpenThroughTheMenu(folder);
    const std::vector<std::string> before = Names(folder);
    for (const CancelBy way : kEveryWay) {
        Answers answers({Answer::Path(game), Answer::Proposal()});
        CancelledHalfWay user(window, way);
        Click("Add a game from a folder...");
        ExpectCancelledHalfWay(user, Named(way));
        // Three or four of the large file's eight chunks, as the small file came first or not.
        EXPECT_TRUE(user.shown == 375 || user.shown == 500) << user.shown;
        // Cancelled, the copy says nothing more.
        EXPECT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
        EXPECT_EQ(Names(folder), before);
        EXPECT_EQ(document.State().compilation.slotCount, 3);
        EXPECT_FALSE(document.IsModified());
    }
    // Let through, the same game is copied and added.
    Answers answers({Answer::Path(game), Answer::Proposal()});
    Click("Add a game from a folder...");
    EXPECT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
    EXPECT_EQ(fs::file_size(folder / "RIESE" / "DATA.BIN"), 8u << 20);
    EXPECT_EQ(document.State().compilation.slotCount, 4);
}

// A large manual from elsewhere: the same, half-way through the one file.
TEST_F(StudioCopyTest, ALargeManualIsCancelledHalfWay) {
    const fs::path manual = scratch.Root() / "Handbuch.pdf";
    WriteLargeFile(manual);
    OpenThroughTheMenu(folder);
    const std::vector<std::string> before = Names(folder / "Manuals");
    const Value manualBefore = document.State().compilation.manual;
    for (const CancelBy way : kEveryWay) {
        Answers answers({Answer::Path(manual), Answer::Proposal()});
        CancelledHalfWay user(window, way);
        Click("Choose...");
        ExpectCancelledHalfWay(user, Named(way));
        EXPECT_EQ(user.shown, 500);
        EXPECT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
        EXPECT_EQ(Names(folder / "Manuals"), before);
        EXPECT_EQ(document.State().compilation.manual, manualBefore);
        EXPECT_FALSE(document.IsModified());
    }
}

// Save a copy of a compilation with a large file in it, cancelled: the new folder stays empty, and
// the studio stays on the compilation with its edits.
TEST_F(StudioCopyTest, ACopyOfTheCompilationIsCancelledHalfWay) {
    WriteLargeFile(folder / "Sternenf\xC3\xA4nger" / "DATA.BIN");
    OpenThroughTheMenu(folder);
    Type("Compilation name", "Kopie");
    const fs::path copy = scratch.Root() / "copy";
    fs::create_directory(copy);
    for (const CancelBy way : kEveryWay) {
        Answers answers({Answer::Path(copy)});
        CancelledHalfWay user(window, way);
        ASSERT_TRUE(Choose("File/Save a copy to..."));
        ExpectCancelledHalfWay(user, Named(way));
        EXPECT_EQ(answers.Answered(), 1) << answers.Texts().join("\n").toStdString();
        EXPECT_TRUE(fs::is_empty(copy));
        EXPECT_EQ(document.Folder().toStdString(), folder.string());
        EXPECT_TRUE(document.IsModified());
    }
}

// A copy that ends at once: its dialog does not come up afterwards, over what the window shows
// next (the message about the copy, which stays up as long as the user reads it).
TEST_F(StudioCopyTest, AQuickCopysDialogDoesNotComeUpAfterwards) {
    CopyProgressDialog progress("Copying...", &window);
    const TreeCopy copy = progress.Run([](const CopyProgress& told) {
        told(0, 1);
        TreeCopy done;
        done.outcome = TreeCopy::Outcome::kCopied;
        return done;
    });
    EXPECT_EQ(copy.outcome, TreeCopy::Outcome::kCopied);
    QTest::qWait(1000);
    EXPECT_FALSE(progress.isVisible());
}

}  // namespace
}  // namespace pelldrake::studio
