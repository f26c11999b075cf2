/*
 * Splits, joins and displays paths purely as strings, without asking the file system anything.
 * Splitting accepts both separators, while joining and display treat only '/' as one.
 */
#include "core/host_path.h"

#include "core/text_encoding.h"

namespace pelldrake {

// Leading, trailing and doubled separators leave no trace: "\a//b/" and "a/b" both give "a", "b",
// so whether a path was absolute must be checked on the original.
std::vector<std::string> SplitWindowsPath(const std::string& path) {
    std::vector<std::string> components;
    std::string component;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!component.empty()) {
                components.push_back(component);
            }
            component.clear();
        } else {
            component += c;
        }
    }
    if (!component.empty()) {
        components.push_back(component);
    }
    return components;
}

std::string HostPathText(const std::string& hostPath) {
    std::string text;
    std::string::size_type start = 0;
    for (;;) {
        const std::string::size_type slash = hostPath.find('/', start);
        // At the last component slash is npos, and the huge count makes substr take all that is
        // left.
        text += DisplayText(hostPath.substr(start, slash - start));
        if (slash == std::string::npos) {
            return text;
        }
        text += '/';
        start = slash + 1;
    }
}

// An empty base adds no slash, which would turn a relative name into an absolute path.
std::string JoinHostPath(const std::string& base, const std::string& name) {
    if (base.empty()) {
        return name;
    }
    return base.back() == '/' ? base + name : base + '/' + name;
}

std::string JoinHostPath(const std::string& base, const std::vector<std::string>& components) {
    std::string path = base;
    for (const std::string& component : components) {
        if (!component.empty()) {
            path = JoinHostPath(path, component);
        }
    }
    return path;
}

}  // namespace pelldrake
