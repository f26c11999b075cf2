#pragma once

// The check's findings on the values as they stand, errors first, each leading to its field:
// what keeps the file from being saved comes before all of them.

#include <QListWidget>
#include <functional>
#include <map>
#include <string>

#include "core/compilation_check/check_report.h"
#include "studio/qt/studio_document.h"

namespace pelldrake::studio {

class FindingsPanel : public QListWidget {
    Q_OBJECT

public:
    // isField tells the keys the form edits, which a finding names by the form's name.
    FindingsPanel(StudioDocument& document, std::function<bool(const std::string&)> isField);

    // Marks each of fields (by the key it edits) that report finds fault with, and makes it say
    // the findings when the pointer rests on it.
    static void MarkFields(const std::map<std::string, QWidget*>& fields,
                           const CheckReport& report);

Q_SIGNALS:
    // The user chose a finding about where (a key or a file).
    void WhereChosen(const std::string& where);

private:
    void ShowFindings();

    StudioDocument& document;
    std::function<bool(const std::string&)> isField;
};

}  // namespace pelldrake::studio
