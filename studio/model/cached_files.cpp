/*
 * Answers each question from a map kept for that kind of question, and passes it on to the wrapped
 * files only when its key is new. Empty answers are remembered like others, and no entry is ever
 * dropped, so later changes on disk go unseen.
 */
#include "studio/model/cached_files.h"

namespace pelldrake::studio {

namespace {

// The answer remembered for key, asked of the files the first time only.
template <typename Map, typename Ask>
const typename Map::mapped_type& Remembered(Map& remembered, const typename Map::key_type& key,
                                            Ask ask) {
    auto found = remembered.find(key);
    if (found == remembered.end()) {
        found = remembered.emplace(key, ask()).first;
    }
    return found->second;
}

}  // namespace

EntryKind CachedFiles::Kind(const std::string& path) const {
    return Remembered(kinds, path, [&] { return files.Kind(path); });
}

std::vector<std::string> CachedFiles::List(const std::string& folder) const {
    return Remembered(lists, folder, [&] { return files.List(folder); });
}

std::optional<std::string> CachedFiles::Read(const std::string& path,
                                             std::size_t maxBytes) const {
    // The limit is part of the key, as the answer to a read of 2 bytes must not serve one of 100.
    return Remembered(reads, {path, maxBytes}, [&] { return files.Read(path, maxBytes); });
}

bool CachedFiles::IsExecutable(const std::string& path) const {
    return Remembered(executables, path, [&] { return files.IsExecutable(path); });
}

std::optional<std::uint64_t> CachedFiles::Size(const std::string& path) const {
    return Remembered(sizes, path, [&] { return files.Size(path); });
}

}  // namespace pelldrake::studio
