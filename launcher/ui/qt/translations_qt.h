#pragma once

// The programs' own texts in the desktop's language, with Qt's catalogues for its standard
// dialogs and buttons. English is the texts' own language: it needs no catalogue.

#include <QString>
#include <QStringList>

#include "core/text/message.h"

namespace pelldrake::ui::qt {

// Loads the catalogues (CATALOGUE_LANGUAGE.qm in TranslationsFolder, the program's own first) and
// Qt's own of the first of the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt
// reads them) that is English or has the first catalogue (a program may show texts of another's:
// the studio shows the launcher's too). Usable before the application object
// exists, as the command line is answered without a display.
void LoadTranslations(const QStringList& catalogues);

// Hands the loaded catalogues to the application, for QCoreApplication::translate and Qt's own
// dialogs; once, after the application object exists.
void InstallTranslations();

// source in the loaded language (itself where no catalogue has it), before or after the
// application object exists; for texts marked with QT_TRANSLATE_NOOP(context, source).
QString Translate(const char* context, const char* source);

// The rules' messages (the check's findings and report) in the loaded language.
const Wording& LoadedWording();

// Where the catalogues are: share/pelldrake/translations beside the program's folder, as an
// installed system keeps them (/usr/bin and /usr/share) and as the build tree mirrors it.
QString TranslationsFolder();

}  // namespace pelldrake::ui::qt
