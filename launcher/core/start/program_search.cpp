#include "core/start/program_search.h"

namespace pelldrake {

namespace {

// What execvp searches when PATH is not set at all.
constexpr const char* kDefaultSearchPath = "/usr/local/bin:/usr/bin:/bin";

std::vector<std::string> AbsoluteFolders(const std::string& pathVariable) {
    // Empty and relative entries name folders below the current directory, which is the
    // compilation: a helper program is never taken from there.
    std::vector<std::string> folders;
    std::string::size_type start = 0;
    while (start <= pathVariable.size()) {
        std::string::size_type end = pathVariable.find(':', start);
        if (end == std::string::npos) {
            end = pathVariable.size();
        }
        std::string folder = pathVariable.substr(start, end - start);
        if (!folder.empty() && folder[0] == '/') {
            while (folder.size() > 1 && folder.back() == '/') {
                folder.pop_back();
            }
            folders.push_back(folder);
        }
        start = end + 1;
    }
    return folders;
}

}  // namespace

std::vector<std::string> SearchPathCandidates(const std::vector<std::string>& names,
                                              const char* pathVariable) {
    const std::vector<std::string> folders =
        AbsoluteFolders(pathVariable != nullptr ? pathVariable : kDefaultSearchPath);
    std::vector<std::string> candidates;
    for (const std::string& name : names) {
        for (const std::string& folder : folders) {
            candidates.push_back(folder == "/" ? folder + name : folder + '/' + name);
        }
    }
    return candidates;
}

std::vector<std::string> EmulatorCandidates(const std::string& bundled, const char* pathVariable) {
    std::vector<std::string> candidates{bundled};
    const std::vector<std::string> host = SearchPathCandidates(
        std::vector<std::string>(std::begin(kHostEmulatorNames), std::end(kHostEmulatorNames)),
        pathVariable);
    candidates.insert(candidates.end(), host.begin(), host.end());
    return candidates;
}

}  // namespace pelldrake
