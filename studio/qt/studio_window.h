#pragma once

// The studio's window: the form on the left, the launcher's dialog as the player will see it on
// the right, the findings of the compilation check below. All three observe the document and
// never each other.

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/compilation_check/check_report.h"
#include "studio/qt/studio_document.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pelldrake::studio {

class PreviewHost;

class StudioWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit StudioWindow(StudioDocument& document);

    // Opens folder, saying why where it cannot; false then.
    bool OpenFolder(const QString& folder);
    // Saves, after the warnings the user must see; false where nothing was written.
    bool SaveDocument();
    // Adds the game in folder source as a new slot, its kind and program proposed from its
    // files; a folder outside the compilation is copied in, under a name the user confirms.
    bool AddGame(const QString& source);
    // Makes file the manual: a file of Manuals is named as it is, any other is copied there
    // under a name the user confirms.
    bool ChooseManualFrom(const QString& file);
    // Imports the picture in file, fitted to the launcher's frame until it is reframed.
    bool ImportPictureFrom(const QString& file);

    // For the tests: the check's report on the values as they stand, and the preview.
    const CheckReport& Report() const { return report; }
    PreviewHost& Preview() const { return *preview; }
    QListWidget& Findings() const { return *findings; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct SlotEditor {
        QGroupBox* box = nullptr;
        std::array<QLineEdit*, kSlotFields> fields{};  // kProg's stays hidden: the kind sets it
        QComboBox* kind = nullptr;
        QLabel* starts = nullptr;
        QPushButton* up = nullptr;
        QPushButton* down = nullptr;
        QPushButton* remove = nullptr;
    };

    void BuildMenus();
    QWidget* BuildForm();
    void Refresh();
    void RefreshForm();
    void RefreshFindings(const SavedFile& saved);
    void EditSlot(int slot, SlotField field, const QString& text);
    // Whether unsaved changes may go, after asking.
    bool MayDiscardChanges();
    void NewCompilation();
    void SaveCopy();
    void AddGameFromFolder();
    // Asks for the name a copy takes, proposal first, until it is one the compilation can use
    // (see CopiedNameRefusal); none when the user gives up.
    std::optional<QString> AskCopiedName(const QString& question, QString proposal, bool dosName,
                                         const std::vector<std::string>& taken);
    // Copies the folder source into the compilation as name, showing progress; why it did not
    // ("" where the user cancelled it), else none. What it copied is removed again where it fails
    // or is cancelled.
    std::optional<QString> CopyIntoCompilation(const QString& source, const QString& name);
    QWidget* BuildPictureControls();
    void ImportPicture();
    // Changes the imported picture's framing as change says, as one edit named what (merged
    // with the edit before it of the same mergeKey, see StudioDocument::Edit).
    void Reframe(const QString& what, const std::function<void(PictureEdit&)>& change,
                 int mergeKey = -1);
    // A filled picture as a move of the part it shows starts from.
    struct FilledPicture {
        QSize size;  // of the source, as it is seen
        int shiftX = 0;
        int shiftY = 0;
    };
    // The imported picture where it is filled; none otherwise.
    std::optional<FilledPicture> CurrentFilledPicture() const;
    // Shows the part of the filled picture at shift, as an edit (see Reframe).
    void ShowPictureAt(FrameShift shift, int mergeKey = -1);
    // Moves the part a filled picture shows by dx, dy source pixels.
    void MovePicture(int dx, int dy);
    // Follows the drag of the picture in the preview (see PreviewHost::OnPictureDragged).
    void DragPicture(int drag, QPoint offset);
    static QString WindowsProgramsFolder();
    void ShowFindingsField(const std::string& where);

    StudioDocument& document;
    QLabel* notice = nullptr;
    QPushButton* convert = nullptr;
    QAction* convertAction = nullptr;
    QList<QAction*> documentActions;  // those that need an open compilation
    QAction* saveCopy = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* manual = nullptr;
    std::array<SlotEditor, keys::kMaxSlots> slotEditors;
    QPushButton* addSlot = nullptr;
    QComboBox* pictureMode = nullptr;
    QLabel* pictureState = nullptr;
    std::array<QPushButton*, 4> pictureMoves{};  // left, right, up, down
    QListWidget* unshown = nullptr;
    QListWidget* findings = nullptr;
    PreviewHost* preview = nullptr;
    QWidget* previewArea = nullptr;  // the preview and its heading
    CheckReport report;
    // The drag under way and the picture as it was when it began.
    std::optional<std::pair<int, FilledPicture>> dragStart;
    static constexpr int kDragMergeKey = 2000;
    // What was copied into the compilation: kept whatever is undone, and named when the studio
    // closes with unsaved changes.
    QStringList copied;
    // The field each key of the form is edited in, where findings lead to.
    std::map<std::string, QWidget*> fieldOfKey;
};

}  // namespace pelldrake::studio
