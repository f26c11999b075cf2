#include "core/host_path.h"

namespace pelldrake {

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
