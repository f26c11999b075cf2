#include "studio/qt/findings_panel.h"

#include <utility>

namespace pelldrake::studio {

FindingsPanel::FindingsPanel(StudioDocument& document,
                             std::function<bool(const std::string&)> isField)
    : document(document), isField(std::move(isField)) {
    setAccessibleName("Findings");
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
            marks[field->second] << QString::fromStdString(finding.message);
        }
    }
    for (const auto& [key, field] : fields) {
        const auto mark = marks.find(field);
        field->setStyleSheet(mark != marks.end() ? "border: 1px solid #c00000;" : "");
        field->setToolTip(mark != marks.end() ? mark->second.join("\n") : QString());
    }
}

void FindingsPanel::ShowFindings() {
    clear();
    // What keeps the file from being saved is an error like any other, and comes first.
    for (const FieldRefusal& refusal : document.FileToSave().refusals) {
        addItem(new QListWidgetItem("Error - " + QString::fromStdString(refusal.field) +
                                    ": cannot be saved: " +
                                    QString::fromStdString(refusal.reason) + "."));
    }
    const CheckReport& report = document.Report();
    for (const Severity severity : {Severity::Error, Severity::Warning}) {
        for (const Finding& finding : report.findings) {
            if (finding.severity != severity) {
                continue;
            }
            auto* item = new QListWidgetItem(
                QString(severity == Severity::Error ? "Error - " : "Warning - ") +
                QString::fromStdString(isField(finding.where) ? FieldName(finding.where)
                                                              : "File (" + finding.where + ")") +
                ": " + QString::fromStdString(finding.message));
            item->setData(Qt::UserRole, QString::fromStdString(finding.where));
            addItem(item);
        }
    }
}

}  // namespace pelldrake::studio
