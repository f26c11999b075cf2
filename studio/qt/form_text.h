#pragma once

// How the form shows a value.

#include <QLineEdit>
#include <QString>

#include "studio/model/compilation.h"

namespace pelldrake::studio {

// Sets a field's text where it differs, so that the cursor stays where the user is typing.
inline void ShowText(QLineEdit* field, const Value& value) {
    const QString text = QString::fromStdString(value.value_or(std::string()));
    if (field->text() != text) {
        field->setText(text);
    }
}

}  // namespace pelldrake::studio
