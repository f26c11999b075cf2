// The start messages in the desktop's language. Their English is the English of the start plans
// (StartProblemText), which the check and the studio show; a test holds the two alike.
#include <QCoreApplication>
#include <QString>

#include "ui/posix/start_texts_posix.h"
#include "ui/qt/translations_qt.h"

namespace pelldrake::ui::posix {

namespace {

// From the loaded catalogues, as the check words them without an application object.
QString Tr(const char* source) {
    // Every QT_TRANSLATE_NOOP below has to name this same context, as a translation is found by
    // context and source together. Under another context the lookup would miss and the English
    // source would be shown.
    return qt::Translate("StartProblem", source);
}

// Reads the bytes as UTF-8; bytes that are not valid UTF-8 come out as replacement characters.
QString Shown(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// A whole sentence per kind of file, as the kind's name and the program's bend with the
// sentence in other languages.
QString NothingOpens(const StartProblem& problem) {
    using Opened = StartProblem::Opened;
    const QString file = Shown(problem.file);
    // Each case returns its own sentence, and only OtherExtension goes on to the one after the
    // switch. There is no default label, so a compiler that warns about switches can point out a
    // kind added to Opened but not handled here.
    switch (problem.opened) {
        case Opened::Folders:
            // QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the plain
            // literal; Tr looks it up at run time. The adjacent pieces join into one source
            // string, which is the key: changing a word or a space here loses the existing
            // translations.
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "\"%1\" could not be opened: no program on this computer "
                                        "opens folders. Install "
                                        "one, such as a file manager."))
                .arg(file);
        case Opened::WebPages:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "\"%1\" could not be opened: no program on this computer "
                                        "opens web pages. Install "
                                        "one, such as a web browser."))
                .arg(file);
        case Opened::PdfDocuments:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "\"%1\" could not be opened: no program on this computer "
                                        "opens PDF documents. "
                                        "Install one, such as a PDF viewer."))
                .arg(file);
        case Opened::TextFiles:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "\"%1\" could not be opened: no program on this computer "
                                        "opens text files. Install "
                                        "one, such as a text editor."))
                .arg(file);
        case Opened::Pictures:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "\"%1\" could not be opened: no program on this computer "
                                        "opens pictures. Install "
                                        "one, such as an image viewer."))
                .arg(file);
        case Opened::WordProcessorDocuments:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "\"%1\" could not be opened: no program on this computer "
                                        "opens word processor "
                                        "documents. Install one, such as a word processor."))
                .arg(file);
        case Opened::NoExtension:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "\"%1\" could not be opened: no program on this computer "
                                        "opens files without an "
                                        "extension. Install one."))
                .arg(file);
        case Opened::OtherExtension:
            break;
    }
    // Both values go into one arg call, which fills the places in a single pass. With two chained
    // calls, a file named "a%2.xyz" would have its own "%2" replaced by the extension as well.
    return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                "\"%1\" could not be opened: no program on this computer opens "
                                "\"%2\" files. Install one."))
        .arg(file, Shown(problem.extension));
}

QString Message(const StartProblem& problem) {
    using Kind = StartProblem::Kind;
    const QString file = Shown(problem.file);
    // Every kind but None returns from its case. The fields opened and extension are read only for
    // NothingOpens, and parameters only for UnreadableParameters, so other kinds may leave them
    // empty.
    switch (problem.kind) {
        case Kind::None:
            break;
        case Kind::FileMissing:
            return Tr(QT_TRANSLATE_NOOP("StartProblem", "\"%1\" was not found.")).arg(file);
        case Kind::UnreadableParameters:
            // The parameters fill %1 and the file %2. The numbers decide, not the position, so a
            // translation may name the file first.
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "The parameters \"%1\" of \"%2\" cannot be read: a quote "
                                        "is not closed."))
                .arg(Shown(problem.parameters), file);
        case Kind::NoWine:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "\"%1\" is a Windows program, and Wine was not found. "
                                        "Install the wine package to run it."))
                .arg(file);
        case Kind::NoOpener:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "No program was found to open \"%1\". Install the "
                                        "xdg-utils package."))
                .arg(file);
        case Kind::NoDosBox:
            // No arg call here, as the sentence has no place for a value; QString::arg warns at
            // run time when it finds no place to fill.
            return Tr(QT_TRANSLATE_NOOP(
                "StartProblem",
                "DOSBox was not found. Install the dosbox package of your distribution, or DOSBox "
                "from Flatpak (flatpak install flathub io.github.dosbox-staging), or the Snap "
                "dosbox-x (snap install dosbox-x), or put a DOSBox for Linux into dosbox-0.74."));
        case Kind::DosBoxCannotTake:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "The game cannot be started in DOSBox: its folder or "
                                        "command holds characters that DOSBox cannot take."));
        case Kind::NotOnImage:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "\"%1\" is not on the disc image as DOSBox reads it: "
                                        "DOSBox sees the disc's ISO 9660 names, 8.3 names in "
                                        "capitals."))
                .arg(file);
        case Kind::SnapCannotSee:
            return Tr(QT_TRANSLATE_NOOP(
                          "StartProblem",
                          "DOSBox from the Snap ended at once: it may not see \"%1\". A Snap "
                          "sees no hidden folder in your home folder and nothing outside it "
                          "unless allowed with \"snap connect dosbox-x:removable-media\". Move "
                          "the compilation to a visible folder of your home folder, or install "
                          "another DOSBox."))
                .arg(file);
        // The sentence without a cause. Where the caller has a reason to give, StartRefusedMessage
        // words it instead.
        case Kind::CannotStart:
            return Tr(QT_TRANSLATE_NOOP("StartProblem", "\"%1\" cannot be started.")).arg(file);
        case Kind::WineFailed:
            return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                        "Wine could not run \"%1\": it ended at once. Check that "
                                        "Wine is set up, for instance by running winecfg once."))
                .arg(file);
        case Kind::NothingOpens:
            return NothingOpens(problem);
    }
    // Reached for None: the null string becomes an empty std::string in StartProblemMessage, so an
    // empty message means there is nothing to tell.
    return QString();
}

}  // namespace

// The result is UTF-8, as toStdString encodes it, whatever language the sentence is in.
std::string StartProblemMessage(const StartProblem& problem) {
    return Message(problem).toStdString();
}

// The emulator flag only chooses the sentence; both have the same two places. With emulator false,
// file "/opt/game" and reason "Permission denied", the English text is "/opt/game" in quotes, then
// "could not be started: Permission denied." The sentence adds the full stop, so the reason comes
// without one.
std::string StartRefusedMessage(bool emulator, const std::string& file, const std::string& reason) {
    const QString text =
        emulator
            ? Tr(QT_TRANSLATE_NOOP("StartProblem", "DOSBox (\"%1\") could not be started: %2."))
            : Tr(QT_TRANSLATE_NOOP("StartProblem", "\"%1\" could not be started: %2."));
    // The reason is decoded in the system's 8-bit encoding, while the file name is taken as UTF-8.
    // One arg call fills both, so a "%2" within the file name stays as it is.
    return text.arg(Shown(file), QString::fromLocal8Bit(reason)).toStdString();
}

// The text in why follows a full stop, so it has to be a sentence of its own with its own end
// mark. It is inserted as given, not translated here, and is read as UTF-8.
std::string ImageCopyFailedMessage(const std::string& file, const std::string& why) {
    return Tr(QT_TRANSLATE_NOOP("StartProblem",
                                "\"%1\" cannot be started: it could not be copied out of the "
                                "disc image. %2"))
        .arg(Shown(file), Shown(why))
        .toStdString();
}

}  // namespace pelldrake::ui::posix
