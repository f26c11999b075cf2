#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "host_path.h"
#include "ini_reader.h"
#include "profile_parser.h"

namespace pelldrake {

namespace {

// Only a regular file is read. Opening without blocking keeps a FIFO without a writer (or any
// other special file standing where the INI file belongs) from stalling the launcher.
std::optional<std::string> ReadRegularFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info;
    std::optional<std::string> bytes;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.emplace();
        char chunk[16384];
        for (;;) {
            const ssize_t count = read(fd, chunk, sizeof chunk);
            if (count > 0) {
                bytes->append(chunk, static_cast<std::size_t>(count));
            } else if (count == 0) {
                break;
            } else if (errno != EINTR) {
                bytes.reset();
                break;
            }
        }
    }
    close(fd);
    return bytes;
}

}  // namespace

void IniReader::SetFile(const std::string& path) {
    filePath = path;
}

// The path is written the Windows way (".\Pelldrake.ini") and names its file regardless of case,
// as it would on Windows.
std::string IniReader::ReadString(const std::string& key, const std::string& section) const {
    const std::optional<std::string> bytes = ReadRegularFile(ResolveHostPath(filePath));
    return bytes ? ParseProfileString(*bytes, section, key) : std::string();
}

}  // namespace pelldrake
