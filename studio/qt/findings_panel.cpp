#include "studio/qt/findings_panel.h"

#include <utility>
#include <vector>

#include "studio/qt/form_text.h"

namespace pelldrake::studio {

FindingsPanel::FindingsPanel(StudioDocument& document,
                             std::function<bool(const std::string&)> isField)
    : document(document), isField(std::move(isField)) {
    setAccessibleName(tr("Findings"));
    // A finding says what to do at its end: it wraps rather than lose that at the window's edge.
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    const auto choose = [this](QListWidgetItem* item) {
        Q_EMIT WhereChosen(item->data(Qt::UserRole).toString().toStdString());
    };
    connect(this, &QListWidget::itemActivated, this, choose);
    connect(this, &QListWidget::itemClicked, this, choose);
    // What keeps the file from being saved is shown with the findings on the same values.
    connect(&document, &StudioDocument::FindingsChanged, this, &FindingsPanel::ShowFindings);
    ShowFindings();
}

void FindingsPanel::MarkFields(const std::map<std::string, QWidget*>& fields,
                               const CheckReport& report) {
    std::map<QWidget*, QStringList> marks;
    for (const Finding& finding : report.findings) {
        const auto field = fields.find(finding.where);
        if (field != fields.end()) {
            marks[field->second] << ShownMessage(finding.message);
        }
    }
    for (const auto& [key, field] : fields) {
        const auto mark = marks.find(field);
        // A style sheet set again restyles the field even where it is the same: set on change.
        const QString style = mark != marks.end() ? "border: 1px solid #c00000;" : "";
        if (field->styleSheet() != style) {
            field->setStyleSheet(style);
        }
        field->setToolTip(mark != marks.end() ? mark->second.join("\n") : QString());
    }
}

void FindingsPanel::ShowFindings() {
    // Each line, and the key or file it leads to.
    std::vector<std::pair<QString, QString>> lines;
    // What keeps the file from being saved is an error like any other, and comes first.
    for (const FieldRefusal& refusal : document.FileToSave().refusals) {
        lines.emplace_back(
            tr("Error - %1: cannot be saved: %2.")
                .arg(ShownFieldName(refusal.key), ShownMessage(refusal.reason)),
            QString());
    }
    const CheckReport& report = document.Report();
    for (const Severity severity : {Severity::Error, Severity::Warning}) {
        for (const Finding& finding : report.findings) {
            if (finding.severity != severity) {
                continue;
            }
            // Where is the field's name, or the file's path.
            const QString where = isField(finding.where)
                                      ? QString::fromStdString(FieldName(finding.where, ui::qt::LoadedWording()))
                                      : tr("File (%1)").arg(QString::fromStdString(finding.where));
            const QString message = ShownMessage(finding.message);
            lines.emplace_back(severity == Severity::Error
                                   ? tr("Error - %1: %2").arg(where, message)
                                   : tr("Warning - %1: %2").arg(where, message),
                               QString::fromStdString(finding.where));
        }
    }
    // Most keys change no finding: the list, its selection and its scrolling then stay as they
    // are.
    bool same = count() == static_cast<int>(lines.size());
    for (int i = 0; same && i < count(); ++i) {
        same = item(i)->text() == lines[i].first && item(i)->data(Qt::UserRole) == lines[i].second;
    }
    if (same) {
        return;
    }
    clear();
    for (const auto& [text, where] : lines) {
        auto* line = new QListWidgetItem(text);
        if (!where.isEmpty()) {
            line->setData(Qt::UserRole, where);
        }
        addItem(line);
    }
}

}  // namespace pelldrake::studio
