/*
 * Turns the launcher's 8-bit texts into what Qt shows, and keeps the original bytes as a dynamic
 * property on the object, so that a text can be read back as it was given.
 */
#include "ui/qt/texts_qt.h"

#include <QVariant>

#include "core/text/text_encoding.h"

namespace pelldrake::ui::qt {

namespace {
constexpr const char* kTextBytesProperty = "pelldrakeTextBytes";
}  // namespace

QString ShownText(const std::string& bytes) {
    return QString::fromStdString(DisplayText(bytes));
}

QString WindowTitleText(const std::string& bytes) {
    return QString::fromStdString(EscapedWindowTitle(DisplayText(bytes)));
}

std::string EscapedWindowTitle(const std::string& caption) {
    std::string escaped;
    for (std::string::size_type i = 0; i < caption.size(); ++i) {
        // Steps over the whole placeholder: "Edit [*]" becomes "Edit [*][*]", while an unfinished
        // "[*" is copied byte by byte.
        if (caption.compare(i, 3, "[*]") == 0) {
            escaped += "[*][*]";
            i += 2;
        } else {
            escaped += caption[i];
        }
    }
    return escaped;
}

void SetTextBytes(QObject& object, const std::string& bytes) {
    object.setProperty(kTextBytesProperty, QByteArray::fromStdString(bytes));
}

std::string TextBytes(const QObject& object) {
    return object.property(kTextBytesProperty).toByteArray().toStdString();
}

}  // namespace pelldrake::ui::qt
