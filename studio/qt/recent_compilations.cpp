#include "studio/qt/recent_compilations.h"

#include <QFileInfo>
#include <QSettings>

namespace pelldrake::studio {

namespace {

// Where the settings are: ~/.config/pelldrake/pelldrake-studio.conf.
constexpr const char* kOrganization = "pelldrake";
constexpr const char* kApplication = "pelldrake-studio";
constexpr const char* kArray = "RecentCompilations";

}  // namespace

QString RecentCompilation::Shown() const {
    return name.trimmed().isEmpty() ? QFileInfo(folder).fileName() : name;
}

QList<RecentCompilation> RecentCompilations::Read() {
    QSettings settings(kOrganization, kApplication);
    QList<RecentCompilation> recent;
    const int count = settings.beginReadArray(kArray);
    for (int i = 0; i < count && recent.size() < kKept; ++i) {
        settings.setArrayIndex(i);
        const RecentCompilation entry{settings.value("folder").toString(),
                                      settings.value("name").toString()};
        // A file edited by hand may hold anything: an entry without a folder is passed over.
        if (!entry.folder.isEmpty()) {
            recent << entry;
        }
    }
    settings.endArray();
    return recent;
}

void RecentCompilations::Note(const QString& folder, const QString& name) {
    const RecentCompilation noted{folder, name};
    // The window notes its compilation at every change; the settings are written only where it
    // is not the one noted last.
    if (lastNoted == noted) {
        return;
    }
    lastNoted = noted;
    QList<RecentCompilation> recent = Read();
    recent.removeIf([&](const RecentCompilation& entry) { return entry.folder == folder; });
    recent.prepend(noted);
    while (recent.size() > kKept) {
        recent.removeLast();
    }
    QSettings settings(kOrganization, kApplication);
    settings.remove(kArray);
    settings.beginWriteArray(kArray, static_cast<int>(recent.size()));
    for (int i = 0; i < recent.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue("folder", recent[i].folder);
        settings.setValue("name", recent[i].name);
    }
    settings.endArray();
    settings.sync();
}

}  // namespace pelldrake::studio
