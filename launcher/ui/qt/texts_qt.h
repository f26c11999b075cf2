#pragma once

// The launcher's 8-bit texts as Qt shows them.

#include <QObject>
#include <QString>
#include <string>

namespace pelldrake::ui::qt {

// INI and resource bytes for display: Windows-1252 unless they are valid UTF-8.
QString ShownText(const std::string& bytes);

// A window caption shown as ShownText shows it, with Qt's "[*]" placeholder kept literal.
QString WindowTitleText(const std::string& bytes);

// Qt reads "[*]" in a window title as its modified-mark placeholder; doubled, it shows as
// written.
std::string EscapedWindowTitle(const std::string& caption);

// The 8-bit text a window, control or message box was given, kept beside what it shows, as
// Windows keeps a window's text and GetWindowTextA returns it.
void SetTextBytes(QObject& object, const std::string& bytes);
std::string TextBytes(const QObject& object);

}  // namespace pelldrake::ui::qt
