#pragma once

// How the form shows a value, and the rules' messages.

#include <QLineEdit>
#include <QString>

#include "core/text/message.h"
#include "studio/model/compilation.h"
#include "ui/qt/translations_qt.h"

namespace pelldrake::studio {

// Sets a field's text where it differs, so that the cursor stays where the user is typing.
inline void ShowText(QLineEdit* field, const Value& value) {
    const QString text = QString::fromStdString(value.value_or(std::string()));
    if (field->text() != text) {
        field->setText(text);
    }
}

// A message of the rules (a finding, a refusal) in the studio's language.
inline QString ShownMessage(const Message& message) {
    return QString::fromStdString(Worded(message, ui::qt::LoadedWording()));
}

// The form's name of a key's field ("" the whole file) in the studio's language.
inline QString ShownFieldName(const std::string& key) {
    return QString::fromStdString(FieldName(key, ui::qt::LoadedWording()));
}

}  // namespace pelldrake::studio
