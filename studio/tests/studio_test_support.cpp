/*
 * Drives the studio's window from a test as a user would, and prepares the files it works on.
 * Dialogs block the call that opened them, so Answers has to exist before the action that brings
 * one up: its timer keeps firing in the dialog's own event loop and gives the answers by position.
 * StudioTest copies the sample into a scratch folder, finds widgets by their visible or accessible
 * text, and reports what it can't find as a test failure instead of throwing. The file helpers let
 * a test compare what is on disk before and after.
 */
#include "studio/tests/studio_test_support.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "studio/qt/preview_dialog.h"
#include "ui/tests/test_driver.h"

namespace pelldrake::studio::tests {

namespace fs = std::filesystem;

// A file that can't be opened reads as "", the same as an empty one, so a test that cares about
// the difference has to check that the file exists.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes can be read back
    // as soon as the call returns. The parent folder must already exist, because a stream creates
    // none, and a failed write goes unreported here.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives entries in no particular order; sorted, they can be compared with
    // a fixed list. Only the folder's own level is listed, with subfolders by name.
    std::sort(names.begin(), names.end());
    return names;
}

ReadOnlyFolder::ReadOnlyFolder(const fs::path& path) : path(path) {
    // The mode has to change before the immutable attribute is set, because Linux refuses a chmod
    // on an immutable folder. The destructor undoes the two in the opposite order for the same
    // reason.
    fs::permissions(path, fs::perms::owner_write | fs::perms::group_write,
                    fs::perm_options::remove);
    if (geteuid() == 0) {
        SetImmutable(true);
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (geteuid() == 0) {
        SetImmutable(false);
    }
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
}

bool ReadOnlyFolder::Made() const {
    // Asks the system for the outcome instead of trusting the steps above. As root on a file
    // system without the attribute, access() still grants writing and this is false.
    return access(path.c_str(), W_OK) != 0;
}

void ReadOnlyFolder::SetImmutable(bool on) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) {
        return;
    }
    // The present flags are read first and one bit is changed, so the folder's other attributes
    // survive. Any step that fails leaves the folder as it was, without a word; Made() is how a
    // test finds out.
    int flags = 0;
    if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    }
    close(descriptor);
}

PrivateSettings::PrivateSettings(const fs::path& folder) {
    // The system's settings too, which the user's fall back on.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(folder.string()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       QString::fromStdString((folder / "system").string()));
}

namespace {

// Menu and button texts mark their shortcut letter with &, so "&File" becomes "File" and tests can
// name items as they are read.
QString WithoutMnemonic(QString text) {
    return text.remove('&');
}

}  // namespace

Answers::Answers(std::vector<Answer> answers, Only only) : answers(std::move(answers)), only(only) {
    timer.setInterval(10);
    // The timer is a member, so the connection ends with this object and the captured pointer is
    // not used after it.
    QObject::connect(&timer, &QTimer::timeout, [this] { AnswerDialog(); });
    timer.start();
}

Answers::~Answers() {
    timer.stop();
}

void Answers::AnswerDialog() {
    QWidget* dialog = QApplication::activeModalWidget();
    // An answered dialog can still be up at the next tick, 10 ms later, and must not use up a
    // second answer. The QPointer turns null when that dialog is deleted, so a new one at the same
    // address still counts as new.
    if (dialog == nullptr || !dialog->isVisible() || dialog == lastAnswered) {
        return;
    }
    auto* box = qobject_cast<QMessageBox*>(dialog);
    auto* prompt = qobject_cast<QInputDialog*>(dialog);
    auto* chooser = qobject_cast<QFileDialog*>(dialog);
    // Returning before anything is recorded keeps a skipped dialog from shifting the answers of
    // those that follow.
    if ((box == nullptr && prompt == nullptr && chooser == nullptr) ||
        (only == Only::kMessageBoxes && box == nullptr) ||
        (only == Only::kPrompts && prompt == nullptr)) {
        return;  // a progress dialog, or another this object does not answer
    }
    lastAnswered = dialog;
    texts << (box != nullptr      ? box->text()
              : prompt != nullptr ? prompt->labelText()
                                  : chooser->windowTitle());
    // Dialogs without a proposal add an empty entry, so Proposals()[i] belongs to Texts()[i].
    // Folders, buttons and shownWhole grow only for their own kind and have their own numbering.
    proposals << (prompt != nullptr ? prompt->textValue() : QString());
    if (chooser != nullptr) {
        folders << chooser->directory().absolutePath();
    }
    if (box != nullptr) {
        QStringList shown;
        for (const QAbstractButton* button : box->buttons()) {
            shown << button->text();
        }
        // The order of a message box's buttons depends on the platform's style, so they are sorted
        // for comparing.
        shown.sort();
        buttons.push_back(shown);
    }
    if (prompt != nullptr) {
        const QLineEdit* field = prompt->findChild<QLineEdit*>();
        // Compares pixels: the room inside the field's frame against the width of the proposal in
        // the field's font. It is measured before the answer replaces the text.
        shownWhole.push_back(field != nullptr &&
                             field->contentsRect().width() >=
                                 field->fontMetrics().horizontalAdvance(prompt->textValue()));
    }
    // The text was just added, so the third dialog has index 2 and takes answers[2].
    const std::size_t index = static_cast<std::size_t>(texts.size() - 1);
    if (index >= answers.size()) {
        ADD_FAILURE() << "a dialog no answer was given for: " << texts.back().toStdString();
        dialog->close();
        return;
    }
    const Answer& answer = answers[index];
    switch (answer.kind) {
        case Answer::Kind::kButton:
            if (box == nullptr || box->button(answer.button) == nullptr) {
                ADD_FAILURE() << "no such button on: " << texts.back().toStdString();
                dialog->close();
            } else {
                box->button(answer.button)->click();
            }
            break;
        case Answer::Kind::kText:
            if (prompt == nullptr) {
                ADD_FAILURE() << "not a prompt: " << texts.back().toStdString();
                dialog->close();
                break;
            }
            // Null and empty differ: Answer::Proposal() carries a null string and leaves the
            // proposal alone, while Answer::Text("") clears the field.
            if (!answer.text.isNull()) {
                prompt->setTextValue(answer.text);
            }
            prompt->accept();
            break;
        case Answer::Kind::kPath:
            if (chooser == nullptr) {
                ADD_FAILURE() << "not a file chooser: " << texts.back().toStdString();
                dialog->close();
                break;
            }
            // Shown, and typed into its name field (as selectFile leaves a field with the focus
            // alone): a folder chooser takes what the field names, not the folder it shows.
            chooser->setDirectory(chooser->fileMode() == QFileDialog::Directory
                                      ? answer.text
                                      : QFileInfo(answer.text).absolutePath());
            // This child belongs to Qt's own chooser widget, which is why SetUp() turns native
            // dialogs off.
            chooser->findChild<QLineEdit*>("fileNameEdit")->setText(answer.text);
            // A file to save goes through the chooser's own OK, which asks before it lets an
            // existing file be replaced (that question is the next dialog to answer).
            // It is asked from the event loop, not from within this answer, so that the question
            // is answered too.
            if (chooser->acceptMode() == QFileDialog::AcceptSave) {
                QTimer::singleShot(0, chooser,
                                   [chooser] { static_cast<QDialog*>(chooser)->accept(); });
            } else {
                // QFileDialog makes done() and accept() protected, hence the cast to QDialog; both
                // are virtual, so the chooser's own versions still run.
                static_cast<QDialog*>(chooser)->done(QDialog::Accepted);
            }
            break;
        case Answer::Kind::kCancel:
            if (box != nullptr && box->button(QMessageBox::Cancel) != nullptr) {
                box->button(QMessageBox::Cancel)->click();
            } else if (box != nullptr) {
                ADD_FAILURE() << "no Cancel on: " << texts.back().toStdString();
                dialog->close();
            } else {
                // Prompts and choosers are rejected directly; only a message box has to show a
                // Cancel button.
                qobject_cast<QDialog*>(dialog)->reject();
            }
            break;
        case Answer::Kind::kClose:
            dialog->close();
            break;
    }
}

void StudioTest::SetUp() {
    // The tests answer Qt's own file choosers, whatever the desktop would offer instead.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    // The document and window are members and exist before this runs; the copy isn't opened here,
    // so a test opens it itself.
    fs::copy(PELLDRAKE_SAMPLE_DIR, folder, fs::copy_options::recursive);
}

void StudioTest::TearDown() {
    // Whatever a test left open goes before the window does.
    while (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
    }
}

QLineEdit* StudioTest::Field(const QString& accessibleName) {
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->accessibleName() == accessibleName) {
            return field;
        }
    }
    ADD_FAILURE() << "no field " << accessibleName.toStdString();
    return nullptr;
}

void StudioTest::Type(const QString& accessibleName, const QString& text) {
    QLineEdit* field = Field(accessibleName);
    field->selectAll();
    // Backspace deletes the whole selection, so an empty text simply leaves the field cleared.
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar character : text) {
        // Key code 0 with the character as its text lets "ä" arrive without a matching key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(field, &press);
    }
    // The findings follow the keys; a test looks at them once they have.
    EXPECT_TRUE(QTest::qWaitFor([this] { return document.FindingsCurrent(); }, 10000));
}

namespace {

QAction* MenuItem(QMenuBar* bar, const QString& path) {
    const QStringList parts = path.split('/');
    for (QAction* menuAction : bar->actions()) {
        if (menuAction->menu() == nullptr || WithoutMnemonic(menuAction->text()) != parts[0]) {
            continue;
        }
        for (QAction* item : menuAction->menu()->actions()) {
            // Only direct items of a top-level menu are compared: "File/Open..." looks for
            // "Open..." in "File". value(1) yields an empty string where the path has no slash,
            // instead of reading past the end.
            if (WithoutMnemonic(item->text()) == parts.value(1)) {
                return item;
            }
        }
    }
    return nullptr;
}

}  // namespace

// A missing item fails the test, but a disabled one is just false, so tests can check for disabled
// items.
bool StudioTest::CanChoose(const QString& path) {
    QAction* item = MenuItem(window.menuBar(), path);
    if (item == nullptr) {
        ADD_FAILURE() << "no menu item " << path.toStdString();
        return false;
    }
    return item->isEnabled();
}

bool StudioTest::Choose(const QString& path) {
    if (!CanChoose(path)) {
        ADD_FAILURE() << "the menu item " << path.toStdString() << " cannot be chosen";
        return false;
    }
    // trigger() runs the action before returning, including any dialog it waits on.
    MenuItem(window.menuBar(), path)->trigger();
    return true;
}

void StudioTest::Click(const QString& buttonText) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (WithoutMnemonic(button->text()) == buttonText) {
            // ASSERT leaves only this helper; the test itself carries on after the failure.
            ASSERT_TRUE(button->isEnabled()) << buttonText.toStdString();
            button->click();
            return;
        }
    }
    ADD_FAILURE() << "no button " << buttonText.toStdString();
}

std::string StudioTest::PreviewText(int id) {
    return ui::testing::ItemText(*window.Preview().Dialog(), id);
}

QStringList StudioTest::FindingTexts() {
    QStringList texts;
    for (int i = 0; i < window.Findings().count(); ++i) {
        texts << window.Findings().item(i)->text();
    }
    return texts;
}

QString StudioTest::Notice() {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->accessibleName() == "Notice") {
            // isVisibleTo() ignores whether the window itself is shown, so this also works in
            // tests that never call show(). A hidden notice reads as "".
            return label->isVisibleTo(&window) ? label->text() : QString();
        }
    }
    ADD_FAILURE() << "no notice";
    return QString();
}

void StudioTest::OpenThroughTheMenu(const fs::path& opened) {
    Answers answers({Answer::Path(opened)});
    ASSERT_TRUE(Choose("File/Open..."));
    // The dialog has been answered by the time Choose() returns, so the count can be checked
    // without waiting.
    ASSERT_EQ(answers.Answered(), 1);
}

}  // namespace pelldrake::studio::tests
