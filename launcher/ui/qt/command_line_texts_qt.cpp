/*
 * Composes the launcher's command-line messages from translated patterns. Where a message names a
 * path, an argument or a reason, WithBytes puts it into the pattern's numbered place only after
 * the pattern has become UTF-8. The inserted values thus never pass through QString, which would
 * replace bytes it cannot decode. No state is kept between calls.
 */
#include "ui/qt/command_line_texts_qt.h"

#include <QString>
#include <initializer_list>

#include "ui/qt/translations_qt.h"

namespace pelldrake::ui::qt {

namespace {

// Must equal the literal in each QT_TRANSLATE_NOOP: the extraction tool reads that literal, while
// the lookup at run time uses this constant.
constexpr const char* kContext = "CommandLine";

// text with %1, %2, ... replaced by values as they are, bytes the system gave that need not be
// text in any encoding.
std::string WithBytes(const QString& text, std::initializer_list<std::string> values) {
    const std::string pattern = text.toStdString();
    std::string composed;
    for (std::string::size_type i = 0; i < pattern.size(); ++i) {
        // One digit is read, so "%12" is value 1 followed by '2'. Zero means no placeholder, and a
        // character below '0' turns negative and wraps to a huge number, which the range check
        // below rejects.
        const std::size_t number =
            pattern[i] == '%' && i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '0') : 0;
        if (number >= 1 && number <= values.size()) {
            // The value goes straight to the output and is not scanned again, so a folder named
            // "%2" stays "%2" and does not take in the reason.
            composed += values.begin()[number - 1];
            ++i;
        } else {
            // A '%' without a matching value is copied as it stands, also at the end of the
            // pattern.
            composed += pattern[i];
        }
    }
    return composed;
}

}  // namespace

std::string LauncherUsageText(const std::string& command) {
    return WithBytes(
        Translate(
            kContext,
            QT_TRANSLATE_NOOP("CommandLine",
                              "Usage: %1 [FOLDER | IMAGE]\n"
                              "Shows the games of the compilation in FOLDER (default: the current "
                              "folder) or\n"
                              "on the disc IMAGE (an .iso, or a .cue with its .bin) and starts "
                              "them directly\n"
                              "or in DOSBox. Without either, where the current folder holds no "
                              "Pelldrake.ini,\n"
                              "asks for the compilation's folder or disc image.\n"
                              "\n"
                              "  -h, --help     show this help and end\n"
                              "      --version  show the version and end\n")),
        {command});
}

std::string BadUsageText(const LauncherArguments& arguments) {
    switch (arguments.problemKind) {
        case LauncherArguments::Problem::UnknownOption:
            return WithBytes(
                Translate(kContext, QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'")),
                {arguments.problemArgument});
        case LauncherArguments::Problem::SecondFolder:
            return Translate(kContext,
                             QT_TRANSLATE_NOOP("CommandLine", "only one folder can be given"))
                .toStdString();
        // Leaves the switch for the untranslated problem text. With no default label, the compiler
        // can warn when a new Problem has no case.
        case LauncherArguments::Problem::None:
            break;
    }
    return arguments.problem;
}

// The values' order fixes their numbers, folder as %1 and reason as %2; a translation may place
// them in either order.
std::string FolderRefusedText(const std::string& folder, const std::string& reason) {
    return WithBytes(
        Translate(kContext, QT_TRANSLATE_NOOP("CommandLine", "cannot open the folder '%1': %2")),
        {folder, reason});
}

std::string NoCompilationText(const std::string& folder) {
    return WithBytes(
        Translate(kContext, QT_TRANSLATE_NOOP("CommandLine", "there is no Pelldrake.ini in '%1'")),
        {folder});
}

std::string ImageRefusedText(const std::string& path, const std::string& why) {
    return WithBytes(Translate(kContext, QT_TRANSLATE_NOOP("CommandLine",
                                                           "cannot open the disc image '%1': %2")),
                     {path, why});
}

}  // namespace pelldrake::ui::qt
