#include "studio/qt/start_page.h"

#include <QFileInfo>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "studio/qt/file_actions.h"
#include "studio/qt/prompts.h"
#include "studio/qt/recent_compilations.h"

namespace pelldrake::studio {

StartPage::StartPage(FileActions& files) {
    auto* heading = new QLabel(kStudioName);
    QFont large = heading->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    large.setBold(true);
    heading->setFont(large);

    auto* create = new QPushButton(tr("&New compilation..."));
    connect(create, &QPushButton::clicked, &files, &FileActions::NewCompilation);
    auto* open = new QPushButton(tr("&Open..."));
    connect(open, &QPushButton::clicked, &files, &FileActions::Open);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(create);
    buttons->addWidget(open);
    buttons->addStretch();

    recent = new QListWidget;
    recent->setAccessibleName(tr("Recently opened compilations"));
    recent->setSpacing(2);
    auto* recentLabel = new QLabel(tr("&Recently opened:"));
    recentLabel->setBuddy(recent);
    connect(recent, &QListWidget::itemActivated, &files, [&files](QListWidgetItem* item) {
        // A missing one is not to be opened, however it was reached.
        if ((item->flags() & Qt::ItemIsEnabled) == 0) {
            return;
        }
        // Taken before the compilation opens: the list may change under it.
        const QString folder = item->data(Qt::UserRole).toString();
        files.OpenRecent(folder);
    });

    auto* column = new QVBoxLayout;
    column->addWidget(heading);
    column->addWidget(new QLabel(tr("Make a new compilation, or open one.")));
    column->addLayout(buttons);
    column->addSpacing(heading->sizeHint().height());
    column->addWidget(recentLabel);
    column->addWidget(recent);
    // The column stands in the middle of the window, at a width that reads well.
    auto* middle = new QWidget;
    middle->setLayout(column);
    middle->setMaximumWidth(60 * fontMetrics().averageCharWidth());
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(middle, 1);
    layout->addStretch();
    setFocusProxy(create);
}

void StartPage::ShowRecent() {
    recent->clear();
    for (const RecentCompilation& entry : RecentCompilations::Read()) {
        // A folder on a disc that is not in the drive, or one moved away, may come back: it stays
        // listed, marked, until another takes its place.
        const bool missing = !QFileInfo(entry.folder).isDir();
        auto* item =
            new QListWidgetItem((missing ? tr("%1 (missing)").arg(entry.Shown()) : entry.Shown()) +
                                "\n" + entry.folder);
        item->setData(Qt::UserRole, entry.folder);
        item->setToolTip(entry.folder);
        if (missing) {
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
        }
        recent->addItem(item);
    }
    if (recent->count() == 0) {
        auto* none = new QListWidgetItem(tr("None yet"));
        none->setFlags(Qt::NoItemFlags);
        recent->addItem(none);
    }
}

}  // namespace pelldrake::studio
