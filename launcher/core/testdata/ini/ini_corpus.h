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

// Values, in the ANSI code page, that the reader would trim, unquote, cut or stop at if they were
// written as they stand: what a writer must write so that they read back.
const std::vector<std::string>& TrickyProfileValues();

// Whether bytes begin with a byte-order mark, which makes the reader take them for UTF-8 or
// UTF-16 rather than the ANSI code page.
bool HasByteOrderMark(const std::string& bytes);

}  // namespace pelldrake::testdata
