/*
 * Walks the corpus in its own order and makes one file or folder for each entry of those two
 * kinds; an entry of another kind gets nothing. It stops at the first failure, so false can leave
 * part of the corpus on disk.
 */
#include "host/tools/ini_corpus_writer.h"

#include <filesystem>
#include <fstream>

#include "ini_corpus.h"

namespace pelldrake::testdata {

bool WriteIniCorpus(const std::string& folder) {
    for (const IniCorpusFile& file : IniCorpus()) {
        const std::filesystem::path path = std::filesystem::path(folder) / file.name;
        if (file.kind == IniFileKind::kDirectory) {
            std::error_code error;
            std::filesystem::create_directory(path, error);
            // A folder that already exists leaves error clear, so a second run succeeds.
            if (error) {
                return false;
            }
        } else if (file.kind == IniFileKind::kFile) {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
            if (!out.flush()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace pelldrake::testdata
