#pragma once

// The compilations the studio opened last, the most recent first, kept in its settings
// (~/.config/pelldrake/pelldrake-studio.conf, under $XDG_CONFIG_HOME where that is set), so that
// the start page and File, Open Recent offer them again after a restart.

#include <QList>
#include <QString>
#include <optional>

namespace pelldrake::studio {

struct RecentCompilation {
    QString folder;
    QString name;  // the compilation's name when it was last opened or saved; may be empty

    // How the user sees it: the name, or the folder's own name where it has none.
    QString Shown() const;
    bool operator==(const RecentCompilation& other) const {
        return folder == other.folder && name == other.name;
    }
};

class RecentCompilations {
public:
    // How many are kept.
    static constexpr int kKept = 8;

    // As the settings hold them now (another studio may have added one), the most recent first.
    static QList<RecentCompilation> Read();
    // Makes the compilation in folder, called name, the most recent.
    void Note(const QString& folder, const QString& name);

private:
    std::optional<RecentCompilation> lastNoted;
};

}  // namespace pelldrake::studio
