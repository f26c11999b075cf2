// The studio as a publisher uses it, on the offscreen platform: open the sample, edit, see the
// preview and the findings follow, save, undo, and the refusals and prompts on the way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/ini/profile_parser.h"
#include "res/resource.h"
#include "studio/qt/preview_dialog.h"
#include "studio/qt/studio_document.h"
#include "studio/qt/studio_window.h"
#include "testing/scratch_folder.h"
#include "ui/tests/test_driver.h"

namespace pelldrake::studio {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Answers the next message box with button, once it is up, while the object lives; what the box
// said is kept.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button) {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            timer.stop();
            text = box->text();
            QAbstractButton* answer = box->button(button);
            answer != nullptr ? answer->click() : box->reject();
        });
        timer.start();
    }
    const QString& Text() const { return text; }

private:
    QTimer timer;
    QString text;
};

class StudioTest : public ::testing::Test {
protected:
    void SetUp() override { fs::copy(PELLDRAKE_SAMPLE_DIR, folder, fs::copy_options::recursive); }

    QLineEdit* Field(const QString& accessibleName) {
        for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
            if (field->accessibleName() == accessibleName) {
                return field;
            }
        }
        ADD_FAILURE() << "no field " << accessibleName.toStdString();
        return nullptr;
    }

    // Types text into the field as a user would: all selected, then replaced key by key, each
    // character a key event of its own (as an input method gives characters no key has).
    void Type(const QString& accessibleName, const QString& text) {
        QLineEdit* field = Field(accessibleName);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        for (const QChar character : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            QApplication::sendEvent(field, &press);
        }
    }

    std::string PreviewText(int id) {
        return ui::testing::ItemText(*window.Preview().Dialog(), id);
    }

    QStringList FindingTexts() {
        QStringList texts;
        for (int i = 0; i < window.Findings().count(); ++i) {
            texts << window.Findings().item(i)->text();
        }
        return texts;
    }

    std::string Ini() { return ReadFile(folder / "Pelldrake.ini"); }

    test_support::ScratchFolder scratch{"pelldrake-studio-"};
    fs::path folder = scratch.Root() / "compilation";
    StudioDocument document;
    StudioWindow window{document};
};

TEST_F(StudioTest, AnEditedTitleShowsInThePreviewAndTheFindingsAndUndoes) {
    ASSERT_TRUE(window.OpenFolder(QString::fromStdString(folder.string())));
    EXPECT_EQ(PreviewText(IDC_TITLE1), "Kr\xF6te im Nebel (DOS)");

    Type("Slot 1 title", "Neuer Titel");
    EXPECT_EQ(PreviewText(IDC_TITLE1), "Neuer Titel");
    EXPECT_TRUE(document.IsModified());

    const int before = FindingTexts().filter("Slot 2 program").size();
    Type("Slot 2 program", "fehlt.exe");
    EXPECT_GT(FindingTexts().filter("Slot 2 program").size(), before)
        << FindingTexts().join("\n").toStdString();

    document.UndoStack().undo();
    document.UndoStack().undo();
    EXPECT_EQ(PreviewText(IDC_TITLE1), "Kr\xF6te im Nebel (DOS)");
    EXPECT_EQ(Field("Slot 1 title")->text(), QString::fromUtf8("Kr\xC3\xB6te im Nebel (DOS)"));
    EXPECT_FALSE(document.IsModified());
}

TEST_F(StudioTest, SavesInWindows1252AndReadsItBack) {
    const std::string original = Ini();
    ASSERT_TRUE(window.OpenFolder(QString::fromStdString(folder.string())));
    Type("Compilation name", QString::fromUtf8("Sch\xC3\xB6ne Spiele \xE2\x82\xAC"));
    MessageBoxAnswer saveAnyway(QMessageBox::Save);  // the sample's DOS folders are not built here
    ASSERT_TRUE(window.SaveDocument());
    EXPECT_FALSE(document.IsModified());
    const std::string saved = Ini();
    EXPECT_EQ(ParseProfileString(saved, "Launcher", "Name"), "Sch\xF6ne Spiele \x80");
    // Only the line of the name changed.
    EXPECT_EQ(saved, std::string(original).replace(original.find("Thornquill Klassiker-Sammlung"),
                                                   29, "Sch\xF6ne Spiele \x80"));

    StudioDocument again;
    ASSERT_EQ(again.Open(QString::fromStdString(folder.string())), std::nullopt);
    EXPECT_EQ(again.State().compilation.name, "Sch\xC3\xB6ne Spiele \xE2\x82\xAC");
}

TEST_F(StudioTest, RefusesACharacterOutsideWindows1252NamingTheField) {
    const std::string original = Ini();
    ASSERT_TRUE(window.OpenFolder(QString::fromStdString(folder.string())));
    Type("Slot 3 title", QString::fromUtf8("\xC5\x81\xC3\xB3"
                                           "d\xC5\xBA"));
    EXPECT_FALSE(FindingTexts().filter("Slot 3 title: cannot be saved").isEmpty())
        << FindingTexts().join("\n").toStdString();
    MessageBoxAnswer refusal(QMessageBox::Ok);
    EXPECT_FALSE(window.SaveDocument());
    EXPECT_TRUE(refusal.Text().contains("Slot 3 title")) << refusal.Text().toStdString();
    EXPECT_EQ(Ini(), original);
}

TEST_F(StudioTest, AsksBeforeUnsavedChangesAreLost) {
    ASSERT_TRUE(window.OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    Type("Manual", "anders.html");
    {
        MessageBoxAnswer cancel(QMessageBox::Cancel);
        EXPECT_FALSE(window.close());
        EXPECT_TRUE(cancel.Text().contains("unsaved changes"));
    }
    EXPECT_TRUE(window.isVisible());
    MessageBoxAnswer discard(QMessageBox::Discard);
    EXPECT_TRUE(window.close());
}

TEST_F(StudioTest, AUtf8FileIsConvertedAsOneUndoableEdit) {
    std::ofstream(folder / "Pelldrake.ini", std::ios::binary | std::ios::trunc)
        << "[Launcher]\r\nName=F\xC3\xBCr alle\r\nNumButtons=0\r\n";
    ASSERT_TRUE(window.OpenFolder(QString::fromStdString(folder.string())));
    EXPECT_EQ(document.Encoding(), IniEncoding::kUtf8);
    EXPECT_FALSE(document.Saved().refusals.empty());
    // The preview shows what the Windows launcher would: the UTF-8 bytes as Windows-1252.
    EXPECT_EQ(ui::testing::Caption(*window.Preview().Dialog()), "F\xC3\xBCr alle");

    QPushButton* convert = nullptr;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == "Convert to Windows-1252") {
            convert = button;
        }
    }
    ASSERT_NE(convert, nullptr);
    convert->click();
    EXPECT_EQ(document.Encoding(), IniEncoding::kWindows1252);
    EXPECT_EQ(ui::testing::Caption(*window.Preview().Dialog()), "F\xFCr alle");
    MessageBoxAnswer saveAnyway(QMessageBox::Save);
    ASSERT_TRUE(window.SaveDocument());
    EXPECT_EQ(Ini(), "[Launcher]\r\nName=F\xFCr alle\r\nNumButtons=0\r\n");

    document.UndoStack().undo();
    EXPECT_EQ(document.Encoding(), IniEncoding::kUtf8);
}

TEST_F(StudioTest, APelldrakeIniFromADiscIsEditedInPlace) {
    fs::rename(folder / "Pelldrake.ini", folder / "PELLDRAKE.INI");
    ASSERT_TRUE(window.OpenFolder(QString::fromStdString(folder.string())));
    EXPECT_EQ(document.State().compilation.slotCount, 3);
    Type("Slot 2 parameters", "-x");
    MessageBoxAnswer saveAnyway(QMessageBox::Save);
    ASSERT_TRUE(window.SaveDocument());
    EXPECT_FALSE(fs::exists(folder / "Pelldrake.ini"));
    EXPECT_EQ(ParseProfileString(ReadFile(folder / "PELLDRAKE.INI"), "Launcher", "Game2Cmd"), "-x");
}

}  // namespace
}  // namespace pelldrake::studio
