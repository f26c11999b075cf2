// The studio started without a folder, as a publisher meets it: a start page in the window with
// New compilation, Open and the compilations opened last, which are remembered across a restart,
// most recent first; one whose folder is gone is marked and never opened.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <string>

#include "studio/tests/studio_test_support.h"

namespace pelldrake::studio {
namespace {

namespace fs = std::filesystem;
using tests::Answer;
using tests::Answers;
using tests::StudioTest;
using tests::WriteFile;

constexpr const char* kSampleName = "Thornquill Klassiker-Sammlung";

// The start page's list of recent compilations in window.
QListWidget* RecentList(QWidget& window) {
    for (QListWidget* list : window.findChildren<QListWidget*>()) {
        if (list->accessibleName() == "Recently opened compilations") {
            return list;
        }
    }
    ADD_FAILURE() << "no list of recent compilations";
    return nullptr;
}

// What the list shows, an entry a line, and which of them can be opened.
QStringList Shown(QListWidget* list, std::vector<bool>* enabled = nullptr) {
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) {
        shown << list->item(i)->text();
        if (enabled != nullptr) {
            enabled->push_back((list->item(i)->flags() & Qt::ItemIsEnabled) != 0);
        }
    }
    return shown;
}

// Activates the entry in row as the user would: moved to with the keys, then Return.
void Activate(QListWidget* list, int row) {
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Return);
}

// File, Open Recent as it is when it opens: its items' texts.
QMenu* OpenRecentMenu(QMainWindow& window) {
    for (QAction* menu : window.menuBar()->actions()) {
        if (menu->menu() == nullptr || menu->text() != "&File") {
            continue;
        }
        for (QAction* item : menu->menu()->actions()) {
            if (item->menu() != nullptr && item->text() == "Open &Recent") {
                return item->menu();
            }
        }
    }
    ADD_FAILURE() << "no File, Open Recent";
    return nullptr;
}
QStringList OpenRecentItems(QMainWindow& window, std::vector<bool>* enabled = nullptr) {
    QMenu* menu = OpenRecentMenu(window);
    Q_EMIT menu->aboutToShow();
    QStringList items;
    for (QAction* item : menu->actions()) {
        items << item->text();
        if (enabled != nullptr) {
            enabled->push_back(item->isEnabled());
        }
    }
    return items;
}

class StartPageTest : public StudioTest {
protected:
    void SetUp() override {
        StudioTest::SetUp();
        fs::create_directory(programs);
        WriteFile(programs / "Pelldrake.exe", "MZ the studio's launcher");
        qputenv("PELLDRAKE_WINDOWS_PROGRAMS", QByteArray::fromStdString(programs.string()));
    }
    void TearDown() override {
        qunsetenv("PELLDRAKE_WINDOWS_PROGRAMS");
        StudioTest::TearDown();
    }

    bool StartPageShown() {
        QListWidget* list = RecentList(window);
        return list != nullptr && list->isVisibleTo(&window);
    }
    // A small compilation named name in a folder of that name.
    fs::path SmallCompilation(const std::string& name) {
        const fs::path made = scratch.Root() / name;
        fs::create_directory(made);
        WriteFile(made / "Pelldrake.ini", "[Launcher]\r\nName=" + name + "\r\n");
        return made;
    }
    // Opens opened from the start page, or (where one is open) through File, Open.
    void OpenFromTheStartPage(const fs::path& opened) {
        Answers answers({Answer::Path(opened)});
        Click("Open...");
        ASSERT_EQ(answers.Answered(), 1);
        ASSERT_EQ(document.Folder().toStdString(), opened.string());
    }

    fs::path programs = scratch.Root() / "windows";
};

// Without a folder, the window shows the start page in place of the form: New compilation and
// Open, as the File menu names them, and no compilation yet.
TEST_F(StartPageTest, WithoutAFolderTheWindowShowsTheStartPage) {
    window.show();
    EXPECT_TRUE(StartPageShown());
    EXPECT_FALSE(Field("Compilation name")->isVisibleTo(&window));
    QStringList buttons;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&window)) {
            buttons << button->text();
        }
    }
    EXPECT_EQ(buttons, (QStringList{"&New compilation...", "&Open..."}));
    EXPECT_EQ(Shown(RecentList(window)), QStringList{"None yet"});
    EXPECT_EQ(OpenRecentItems(window), QStringList{"None yet"});

    OpenFromTheStartPage(folder);
    EXPECT_FALSE(StartPageShown());
    EXPECT_TRUE(Field("Compilation name")->isVisibleTo(&window));
    EXPECT_TRUE(Field("Compilation name")->isEnabled());
}

// New compilation and Open on the start page ask what the File menu's ask; cancelled, the start
// page stays.
TEST_F(StartPageTest, ItsButtonsAskWhatTheMenuAsks) {
    for (const auto& [button, item] :
         {std::pair<QString, QString>{"New compilation...", "File/New compilation..."},
          {"Open...", "File/Open..."}}) {
        QStringList fromThePage;
        {
            Answers answers({Answer::Cancel()});
            Click(button);
            fromThePage = answers.Texts();
        }
        Answers fromTheMenu({Answer::Cancel()});
        ASSERT_TRUE(Choose(item));
        ASSERT_EQ(fromThePage.size(), 1) << button.toStdString();
        EXPECT_EQ(fromThePage, fromTheMenu.Texts());
        EXPECT_TRUE(StartPageShown());
        EXPECT_FALSE(document.IsOpen());
    }
    // A compilation made from the start page opens in the window.
    const fs::path made = scratch.Root() / "Neu";
    fs::create_directory(made);
    Answers answers({Answer::Path(made), Answer::Text("Neue Sammlung")});
    Click("New compilation...");
    ASSERT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
    EXPECT_EQ(document.Folder().toStdString(), made.string());
    EXPECT_FALSE(StartPageShown());
}

// A compilation opened or made is listed by name and folder, the most recent first, each once;
// after a restart (a new window on the same settings) the list is there, and an entry opens its
// compilation, from the start page or from File, Open Recent.
TEST_F(StartPageTest, CompilationsOpenedOrMadeAreListedAcrossARestart) {
    OpenFromTheStartPage(folder);
    const fs::path made = scratch.Root() / "Neu";
    fs::create_directory(made);
    {
        Answers answers({Answer::Path(made), Answer::Text("Neue Sammlung")});
        ASSERT_TRUE(Choose("File/New compilation..."));
        ASSERT_EQ(answers.Answered(), 2) << answers.Texts().join("\n").toStdString();
    }
    const fs::path small = SmallCompilation("Klein");
    OpenThroughTheMenu(small);
    // Opened again, the sample is the most recent, and listed once.
    OpenThroughTheMenu(folder);
    const QStringList expected = {
        QString(kSampleName) + "\n" + QString::fromStdString(folder.string()),
        "Klein\n" + QString::fromStdString(small.string()),
        "Neue Sammlung\n" + QString::fromStdString(made.string()),
    };
    EXPECT_EQ(
        OpenRecentItems(window),
        (QStringList{"&1 " + QString(kSampleName) + " - " + QString::fromStdString(folder.string()),
                     "&2 Klein - " + QString::fromStdString(small.string()),
                     "&3 Neue Sammlung - " + QString::fromStdString(made.string())}));

    // A name changed and saved is the name listed.
    Type("Compilation name", "Klassiker");
    {
        Answers answers({Answer::Button(QMessageBox::Save)});
        ASSERT_TRUE(Choose("File/Save"));
    }
    EXPECT_TRUE(OpenRecentItems(window).value(0).startsWith("&1 Klassiker - "))
        << OpenRecentItems(window).join("\n").toStdString();

    StudioDocument restartedDocument;
    StudioWindow restarted(restartedDocument);
    QListWidget* list = RecentList(restarted);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisibleTo(&restarted));
    QStringList afterRestart = expected;
    afterRestart[0] = "Klassiker\n" + QString::fromStdString(folder.string());
    EXPECT_EQ(Shown(list), afterRestart);
    Activate(list, 2);
    EXPECT_EQ(restartedDocument.Folder().toStdString(), made.string());
    EXPECT_FALSE(list->isVisibleTo(&restarted));

    // File, Open Recent opens one as well.
    for (QAction* item : OpenRecentMenu(restarted)->actions()) {
        if (item->text().startsWith("&2 Klein")) {
            item->trigger();
        }
    }
    EXPECT_EQ(restartedDocument.Folder().toStdString(), small.string());
}

// At most eight are kept, the most recent first.
TEST_F(StartPageTest, AtMostEightAreKept) {
    for (int i = 1; i <= 10; ++i) {
        window.Files().OpenFolder(
            QString::fromStdString(SmallCompilation("Sammlung " + std::to_string(i)).string()));
    }
    StudioDocument restartedDocument;
    StudioWindow restarted(restartedDocument);
    const QStringList shown = Shown(RecentList(restarted));
    ASSERT_EQ(shown.size(), 8);
    EXPECT_TRUE(shown.front().startsWith("Sammlung 10\n")) << shown.front().toStdString();
    EXPECT_TRUE(shown.back().startsWith("Sammlung 3\n")) << shown.back().toStdString();
}

// A recent compilation whose folder is gone (a disc not in the drive) is listed as missing and
// cannot be opened; one that goes after the list was shown says so when opened, and the start
// page stays.
TEST_F(StartPageTest, AMissingFolderIsMarkedAndNeverOpened) {
    const fs::path gone = SmallCompilation("Weg");
    const fs::path going = SmallCompilation("Bald weg");
    window.Files().OpenFolder(QString::fromStdString(going.string()));
    window.Files().OpenFolder(QString::fromStdString(gone.string()));
    fs::remove_all(gone);

    StudioDocument restartedDocument;
    StudioWindow restarted(restartedDocument);
    QListWidget* list = RecentList(restarted);
    std::vector<bool> enabled;
    EXPECT_EQ(Shown(list, &enabled),
              (QStringList{"Weg (missing)\n" + QString::fromStdString(gone.string()),
                           "Bald weg\n" + QString::fromStdString(going.string())}));
    EXPECT_EQ(enabled, (std::vector<bool>{false, true}));
    std::vector<bool> menuEnabled;
    OpenRecentItems(restarted, &menuEnabled);
    EXPECT_EQ(menuEnabled, (std::vector<bool>{false, true}));
    {
        Answers none({});
        Activate(list, 0);
        EXPECT_EQ(none.Answered(), 0);
    }
    EXPECT_FALSE(restartedDocument.IsOpen());

    fs::remove_all(going);
    {
        Answers told({Answer::Button(QMessageBox::Ok)});
        Activate(list, 1);
        ASSERT_EQ(told.Answered(), 1);
        EXPECT_TRUE(told.Text().contains("cannot be opened")) << told.Text().toStdString();
        EXPECT_TRUE(told.Text().contains("does not exist")) << told.Text().toStdString();
    }
    EXPECT_FALSE(restartedDocument.IsOpen());
    EXPECT_TRUE(list->isVisibleTo(&restarted));
}

}  // namespace
}  // namespace pelldrake::studio
