#pragma once

#include <string>

namespace pelldrake::testdata {

// Lays the INI corpus out in folder, which must exist: files, and folders where the corpus wants
// one.
bool WriteIniCorpus(const std::string& folder);

}  // namespace pelldrake::testdata
