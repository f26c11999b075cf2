#pragma once

// The form of the compilation's values: its name and manual, a slot editor per slot, and the keys
// the launcher does not show. It shows the document's values, turns every key typed into an edit
// of the document, and marks each field the check finds fault with.

#include <QWidget>
#include <array>
#include <map>
#include <string>

#include "core/ini/launcher_keys.h"
#include "studio/qt/studio_document.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pelldrake::studio {

class Importer;
class SlotEditor;

class CompilationForm : public QWidget {
    Q_OBJECT

public:
    // convert converts the INI file to Windows-1252; importer adds games and chooses manuals;
    // the picture's controls are shown between the games and the keys the form leaves alone.
    CompilationForm(StudioDocument& document, Importer& importer, QAction& convert,
                    QWidget* pictureControls);

    // Each key the form edits, with its field.
    const std::map<std::string, QWidget*>& Fields() const { return fieldOfKey; }

private:
    void ShowValues();
    void ShowFindings();
    void EditValue(const QString& what, Value Compilation::*value, const QString& text,
                   EditSource source);

    StudioDocument& document;
    QLabel* notice = nullptr;
    QPushButton* convert = nullptr;
    QLineEdit* name = nullptr;
    QLineEdit* manual = nullptr;
    std::array<SlotEditor*, keys::kMaxSlots> slotEditors{};
    QPushButton* addSlot = nullptr;
    QPushButton* addGame = nullptr;
    QListWidget* unshown = nullptr;
    std::map<std::string, QWidget*> fieldOfKey;
};

}  // namespace pelldrake::studio
