/*
 * Looks each message up in the translations first and fills in its %1 afterwards, then hands it
 * back as UTF-8.
 */
#include "studio/qt/studio_command_line.h"

#include "ui/qt/translations_qt.h"

namespace pelldrake::studio {

namespace {

// Must stay equal to the literal in each QT_TRANSLATE_NOOP below: the extraction tool reads that
// literal, the lookup uses this, and where they differ the text stays untranslated.
constexpr const char* kContext = "StudioCommandLine";

}  // namespace

std::string StudioUsageText(const std::string& command) {
    // The command goes in after the lookup, since the source text with its %1 is the key.
    return ui::qt::Translate(
               kContext,
               QT_TRANSLATE_NOOP(
                   "StudioCommandLine",
                   "Usage: %1 [FOLDER]\n"
                   "Edits the compilation in FOLDER (its Pelldrake.ini, as the launcher reads "
                   "it), shows\n"
                   "it as the player will see it and checks it as you type. Without FOLDER, "
                   "opens on a\n"
                   "start page: New compilation, Open, and the compilations opened last.\n"
                   "\n"
                   "  -h, --help     show this help and end\n"
                   "      --version  show the version and end\n"))
        .arg(QString::fromStdString(command))
        .toStdString();
}

// Ends without a line break, unlike the usage text.
std::string NotOpenedText(const QString& why) {
    return ui::qt::Translate(kContext, QT_TRANSLATE_NOOP("StudioCommandLine", "cannot open %1"))
        .arg(why)
        .toStdString();
}

}  // namespace pelldrake::studio
