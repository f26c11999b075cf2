#pragma once

#include <string>
#include <vector>

namespace pelldrake::testdata {

// One lookup in a corpus file and the value the Windows profile reader gives for it (as observed
// with GetPrivateProfileStringA under Wine 8, ANSI code page 1252, buffer of 255).
struct IniQuery {
    std::string section;
    std::string key;
    std::string expected;
};

enum class IniFileKind { kFile, kMissing, kDirectory };

// A file of the corpus: its name, what stands under that name, and the lookups to make there.
struct IniCorpusFile {
    std::string name;
    IniFileKind kind;
    std::string bytes;
    std::vector<IniQuery> queries;
};

// Files that each exercise a rule of the Windows profile reader.
const std::vector<IniCorpusFile>& IniCorpus();

}  // namespace pelldrake::testdata
