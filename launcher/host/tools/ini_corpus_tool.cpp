// ini_corpus FOLDER: lays the INI corpus out in FOLDER (which must exist) and lists its lookups on
// stdout, one a line: file, section and key separated by '|'. Every byte of a name outside
// printable ASCII, and blank, '\' and '|', is written as \xHH, the way ini_probe reads names.

#include <cstdio>
#include <string>

#include "host/tools/ini_corpus_writer.h"
#include "ini_corpus.h"

namespace {

std::string Escape(const std::string& name) {
    std::string escaped;
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte < 0x7F && byte != '\\' && byte != '|') {
            escaped += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            escaped += hex;
        }
    }
    return escaped;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: ini_corpus FOLDER\n", stderr);
        return 2;
    }
    if (!pelldrake::testdata::WriteIniCorpus(argv[1])) {
        std::fprintf(stderr, "ini_corpus: cannot write the corpus into %s\n", argv[1]);
        return 1;
    }
    for (const pelldrake::testdata::IniCorpusFile& file : pelldrake::testdata::IniCorpus()) {
        for (const pelldrake::testdata::IniQuery& query : file.queries) {
            std::printf("%s|%s|%s\n", file.name.c_str(), Escape(query.section).c_str(),
                        Escape(query.key).c_str());
        }
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
