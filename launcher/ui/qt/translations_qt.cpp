#include "ui/qt/translations_qt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <deque>

namespace pelldrake::ui::qt {

namespace {

// Loaded before the application exists and kept for the program's life, as the application
// only refers to installed translators. A deque, as a translator does not move.
std::deque<QTranslator>& Ours() {
    static std::deque<QTranslator> translators;
    return translators;
}

class CatalogueWording : public Wording {
public:
    std::string Pattern(const char* englishPattern) const override {
        return Translate(kMessageContext, englishPattern).toStdString();
    }
};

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

void LoadTranslations(const QStringList& catalogues) {
    if (catalogues.isEmpty()) {
        return;
    }
    const QString folder = TranslationsFolder();
    // The desktop's languages in the user's order: a user who prefers English to German gets
    // English, though German is there.
    for (const QString& name : QLocale().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) {
            return;
        }
        if (QTranslator own; own.load(language, catalogues.value(0), QStringLiteral("_"), folder)) {
            for (const QString& catalogue : catalogues) {
                (void)Ours().emplace_back().load(language, catalogue, QStringLiteral("_"), folder);
            }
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
    for (QTranslator& translator : Ours()) {
        if (!translator.isEmpty()) {
            QCoreApplication::installTranslator(&translator);
        }
    }
}

QString Translate(const char* context, const char* source) {
    for (const QTranslator& translator : Ours()) {
        const QString translated = translator.translate(context, source);
        if (!translated.isEmpty()) {
            return translated;
        }
    }
    // Else from the catalogues the application has installed itself (a test installs its own);
    // the source where none has it.
    return QCoreApplication::translate(context, source);
}

const Wording& LoadedWording() {
    static const CatalogueWording wording;
    return wording;
}

}  // namespace pelldrake::ui::qt
