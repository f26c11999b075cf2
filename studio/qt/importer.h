#pragma once

// What comes into a compilation from elsewhere: a game from its folder, with its kind and
// program proposed, and the manual. A folder or file from outside the compilation is copied in,
// under a name the publisher confirms, with progress and cancel; nothing half copied stays.

#include <QObject>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "studio/qt/studio_document.h"

class QWidget;

namespace pelldrake::studio {

class Importer : public QObject {
    Q_OBJECT

public:
    // window is where its dialogs show.
    Importer(StudioDocument& document, QWidget& window);

    // Asks for a game's folder and adds it.
    void AddGameFromFolder();
    // Adds the game in folder source as a new slot, its kind and program proposed from its
    // files; a folder outside the compilation is copied in, under a name the user confirms.
    bool AddGame(const QString& source);
    // Asks for the manual and makes it the compilation's.
    void ChooseManual();
    // Makes file the manual: a file of Manuals is named as it is, any other is copied there
    // under a name the user confirms.
    bool ChooseManualFrom(const QString& file);
    // Undoes the last edit; where a game's folder or the manual was copied in for it, asks
    // whether that copy goes too, as it would otherwise ship unused.
    void Undo();

private:
    // Asks for the name a copy takes, proposal first, until it is one the compilation can use
    // (see CopiedNameRefusal); none when the user gives up.
    std::optional<QString> AskCopiedName(const QString& question, QString proposal, bool dosName,
                                         const std::vector<std::string>& taken);
    // Copies the folder source into the compilation as name, showing progress, and tells copied
    // what it made; why it did not ("" where the user cancelled it), else none. What it copied is
    // removed again where it fails or is cancelled.
    std::optional<QString> CopyIntoCompilation(const QString& source, const QString& name,
                                               ImportedCopy& copied);

    StudioDocument& document;
    QWidget& window;
};

}  // namespace pelldrake::studio
