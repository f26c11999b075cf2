#include "ui/qt/translations_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace pelldrake::ui::qt {

namespace {

// Loaded before the application exists and kept for the program's life, as the application
// only refers to installed translators.
QTranslator& Ours() {
    static QTranslator translator;
    return translator;
}

QTranslator& QtOwn() {
    static QTranslator translator;
    return translator;
}

}  // namespace

QString TranslationsFolder() {
    // The application's own path needs the application object; the kernel knows it at once.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QDir::cleanPath(QFileInfo(program).path() +
                           QStringLiteral("/../share/pelldrake/translations"));
}

void LoadTranslations(const QString& catalogue) {
    const QString folder = TranslationsFolder();
    // The desktop's languages in the user's order: a user who prefers English to German gets
    // English, though German is there.
    for (const QString& name : QLocale().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) {
            return;
        }
        if (Ours().load(language, catalogue, QStringLiteral("_"), folder)) {
            // Qt's buttons (Cancel, Open) in the same language; its catalogues come with the
            // system's Qt translations, where they are installed.
            (void)QtOwn().load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}

void InstallTranslations() {
    if (!QtOwn().isEmpty()) {
        QCoreApplication::installTranslator(&QtOwn());
    }
    if (!Ours().isEmpty()) {
        QCoreApplication::installTranslator(&Ours());
    }
}

QString Translate(const char* context, const char* source) {
    const QString translated = Ours().translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

}  // namespace pelldrake::ui::qt
