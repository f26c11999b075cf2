#pragma once

// What the studio's window tests share: a compilation to work on, the window on it, and a user
// who answers the dialogs that come up - message boxes, name prompts, file choosers - as told.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <filesystem>
#include <string>
#include <vector>

#include "studio/qt/file_actions.h"
#include "studio/qt/findings_panel.h"
#include "studio/qt/importer.h"
#include "studio/qt/picture_panel.h"
#include "studio/qt/preview_host.h"
#include "studio/qt/studio_document.h"
#include "studio/qt/studio_window.h"
#include "testing/scratch_folder.h"

class QLineEdit;

namespace pelldrake::studio::tests {

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);
// The names in folder, sorted; so that a test sees that nothing else was made or left behind.
std::vector<std::string> Names(const std::filesystem::path& folder);

// A folder that cannot be written to while the object lives, as a mounted disc: its mode says so,
// and for root, whom no mode stops, the immutable attribute. Made() is false where this system
// allows neither.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const std::filesystem::path& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Made() const;

private:
    void SetImmutable(bool on);

    std::filesystem::path path;
};

// From its making on, the studio's settings (the compilations opened last) are kept in folder,
// never in the user's own.
class PrivateSettings {
public:
    explicit PrivateSettings(const std::filesystem::path& folder);
};

// How the user answers one dialog.
struct Answer {
    enum class Kind { kButton, kText, kPath, kCancel, kClose };
    Kind kind;
    QMessageBox::StandardButton button = QMessageBox::NoButton;
    QString text;  // typed into a prompt, or the path chosen in a file chooser

    // A message box's button.
    static Answer Button(QMessageBox::StandardButton button) {
        return {Kind::kButton, button, {}};
    }
    // A prompt's text typed over its proposal, then OK.
    static Answer Text(const QString& text) { return {Kind::kText, QMessageBox::NoButton, text}; }
    // A prompt's proposal taken as it is, with OK.
    static Answer Proposal() { return {Kind::kText, QMessageBox::NoButton, QString()}; }
    // A file or folder chosen in a file chooser.
    static Answer Path(const std::filesystem::path& path) {
        return {Kind::kPath, QMessageBox::NoButton, QString::fromStdString(path.string())};
    }
    // The dialog's Cancel button.
    static Answer Cancel() { return {Kind::kCancel, QMessageBox::NoButton, {}}; }
    // The dialog closed from its title bar (or with Escape), without any button.
    static Answer Close() { return {Kind::kClose, QMessageBox::NoButton, {}}; }
};

// Answers the dialogs that come up while it lives, in turn, each once it is up. A dialog beyond
// the answers given fails the test and is closed, so that no test waits for ever.
class Answers {
public:
    // Which dialogs an object answers: two objects that live at once answer different kinds.
    enum class Only { kAll, kMessageBoxes, kPrompts };
    explicit Answers(std::vector<Answer> answers, Only only = Only::kAll);
    ~Answers();

    // What each dialog answered said: a message box's text, a prompt's question, a file
    // chooser's title; and what a prompt proposed, in the same order.
    const QStringList& Texts() const { return texts; }
    const QStringList& Proposals() const { return proposals; }
    // For each message box answered, its buttons' texts, sorted.
    const std::vector<QStringList>& Buttons() const { return buttons; }
    // For each file chooser answered, the folder it opened in.
    const QStringList& Folders() const { return folders; }
    // For each prompt answered, whether its field showed the proposal whole.
    const std::vector<bool>& ProposalsShownWhole() const { return shownWhole; }
    // The text of the first dialog; "" where none came up.
    QString Text() const { return texts.value(0); }
    int Answered() const { return static_cast<int>(texts.size()); }

private:
    void AnswerDialog();

    std::vector<Answer> answers;
    Only only;
    QTimer timer;
    QStringList texts;
    QStringList proposals;
    QStringList folders;
    std::vector<bool> shownWhole;
    std::vector<QStringList> buttons;
    QPointer<QWidget> lastAnswered;
};

// The sample compilation copied into a scratch folder, and the studio's window.
class StudioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The field named so for screen readers.
    QLineEdit* Field(const QString& accessibleName);
    // Types text into the field as a user would: all selected, then replaced key by key, each
    // character a key event of its own (as an input method gives characters no key has).
    void Type(const QString& accessibleName, const QString& text);
    // Chooses the menu item at path ("File/Save"), as the user would; false (and a failure)
    // where it is not there or not enabled.
    bool Choose(const QString& path);
    // Whether the menu item at path may be chosen now.
    bool CanChoose(const QString& path);
    // Clicks the window's button of that text (its mnemonic's & left out).
    void Click(const QString& buttonText);
    std::string PreviewText(int id);
    QStringList FindingTexts();
    // The notice above the form.
    QString Notice();
    std::string Ini() { return ReadFile(folder / "Pelldrake.ini"); }
    // Opens the folder through File, Open, as the user would.
    void OpenThroughTheMenu(const std::filesystem::path& opened);

    test_support::ScratchFolder scratch{"pelldrake-studio-"};
    std::filesystem::path folder = scratch.Root() / "compilation";
    PrivateSettings settings{scratch.Root() / "settings"};
    StudioDocument document;
    StudioWindow window{document};
};

}  // namespace pelldrake::studio::tests
