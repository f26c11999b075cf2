// The platform's small services on Linux: files, the current directory, string resources,
// message boxes and the quit request.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "core/host_path.h"
#include "core/text_encoding.h"
#include "res/dialog_templates.h"
#include "ui/qt/impl_qt.h"
#include "ui/qt/modal_loop_qt.h"

namespace pelldrake::ui::platform {

void ShowMessage(const std::string& text, const std::string& caption, MessageIcon icon) {
    // As a posted quit ends a message box on Windows at once, none is shown while one is
    // pending.
    if (qt::QuitRequested()) {
        return;
    }
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Warning,
                    QString::fromStdString(DisplayText(caption)),
                    QString::fromStdString(DisplayText(text)), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setProperty(qt::kMessageTextProperty, QByteArray::fromStdString(text));
    // No owner window, but nothing else of the launcher takes input meanwhile.
    box.setWindowModality(Qt::ApplicationModal);
    qt::ModalLoop loop;
    QObject::connect(&box, &QDialog::finished, [&loop] { loop.Exit(); });
    box.show();
    loop.Run();
}

void InitCommonControls() {
    // Qt's widgets need no registration.
}

std::string CurrentDirectory() {
    std::vector<char> buffer(256);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE) {
            return "";
        }
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::string ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    // Only a regular file is read: a FIFO or a device under the picture's name would block the
    // launcher or feed it without end. O_NONBLOCK keeps the open itself from waiting on a FIFO.
    const int fd = open(ResolveHostPath(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return "";
    }
    std::string bytes;
    struct stat info;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        char chunk[65536];
        while (bytes.size() < maxBytes) {
            const ssize_t got = read(fd, chunk, std::min(sizeof chunk, maxBytes - bytes.size()));
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                break;
            }
            bytes.append(chunk, static_cast<std::size_t>(got));
        }
    }
    close(fd);
    return bytes;
}

std::string ShortPathName(const std::string& path) {
    // POSIX file systems have no 8.3 names.
    return path;
}

std::string LoadStringResource(int id) {
    const char* text = res::FindStringResource(id);
    return text != nullptr ? text : "";
}

Size SystemIconSize() {
    const int size =
        qApp != nullptr ? QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize) : 32;
    return Size{size, size};
}

void PostQuitMessage(int) {
    // The exit code has no reader: the launcher's process ends with RunApp's status.
    qt::RequestQuit();
}

}  // namespace pelldrake::ui::platform
