#pragma once

// The studio's window: the form on the left, the launcher's dialog as the player will see it on
// the right, the findings of the compilation check below. All three observe the document and
// never each other.

#include <QMainWindow>
#include <array>
#include <map>
#include <string>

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
    void RefreshFindings();
    void EditSlot(int slot, SlotField field, const QString& text);
    // Whether unsaved changes may go, after asking.
    bool MayDiscardChanges();
    void ShowFindingsField(const std::string& where);

    StudioDocument& document;
    QLabel* notice = nullptr;
    QPushButton* convert = nullptr;
    QAction* convertAction = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* manual = nullptr;
    std::array<SlotEditor, keys::kMaxSlots> slotEditors;
    QPushButton* addSlot = nullptr;
    QListWidget* unshown = nullptr;
    QListWidget* findings = nullptr;
    PreviewHost* preview = nullptr;
    CheckReport report;
    // The field each key of the form is edited in, where findings lead to.
    std::map<std::string, QWidget*> fieldOfKey;
};

}  // namespace pelldrake::studio
