#!/usr/bin/env python3
"""check-pure-symbols-test.py --allow LIST --nm NM --ar AR --launcher DIR -- CXX FLAGS...

The test of check-pure-symbols.py and its list: each way a library can reach the disk, a
process, the clock or another layer is planted in a tiny library of its own, compiled in a
scratch folder by core's compiler with core's flags, and the check must refuse it, naming the
symbol and the object that needs it; a library that only computes must pass. The cases include
every way around the text search this check replaced: a header named in another case or by a
relative path, calls it did not know or split over lines, and sources it did not read.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

CHECKER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-pure-symbols.py")

# (case, {file: source}, [(object, the name it needs, as a pattern)]); none: the library is pure.
CASES = [
    ("windows_api", {"open_title.cpp": """
// As <Windows.h> (or <windows.h>) declares it; the header itself exists in Windows builds only.
extern "C" void* CreateFileW(const wchar_t*, unsigned long, unsigned long, void*, unsigned long,
                             unsigned long, void*);
void* OpenTitle(const wchar_t* path) { return CreateFileW(path, 0x80000000ul, 1, nullptr, 3, 0, nullptr); }
"""}, [("open_title.cpp.o", "CreateFileW")]),

    ("stdio_header", {"title_size.cpp": """
#include <stdio.h>
long TitleSize(const char* path) {
    FILE* file = fopen(path, "rb");
    if (!file) return -1;
    fseek(file, 0, SEEK_END);
    long size = ftell(file);
    fclose(file);
    return size;
}
"""}, [("title_size.cpp.o", "fopen")]),

    ("file_calls", {"replace.cpp": """
#include <cstdio>
#include <unistd.h>
bool Replace(const char* from, const char* to) {
    return std::remove(to) == 0 && std::rename(from, to) == 0 && unlink(from) != 0;
}
"""}, [("replace.cpp.o", "remove"), ("replace.cpp.o", "rename"),
       ("replace.cpp.o", "unlink")]),

    ("posix_open", {"settings.cpp": """
#include <fcntl.h>
int OpenSettings(const char* path) { return open(path, O_RDONLY); }
"""}, [("settings.cpp.o", "open(64)?")]),

    ("call_over_two_lines", {"home.cpp": """
#include <cstdlib>
const char* Home() {
    return std::getenv
        ("HOME");
}
"""}, [("home.cpp.o", "getenv")]),

    ("call_after_slashes_in_a_string", {"where.cpp": """
#include <string>
#include <unistd.h>
std::string Where() { std::string url = "file://"; char here[256]; return getcwd(here, sizeof here) ? url + here : url; }
"""}, [("where.cpp.o", "getcwd")]),

    ("random_device", {"seed.cpp": """
#include <random>
unsigned Seed() { std::random_device device; return device(); }
"""}, [("seed.cpp.o", r".*std::random_device\b.*")]),

    ("clock", {"now.cpp": """
#include <chrono>
long long Now() { return std::chrono::system_clock::now().time_since_epoch().count(); }
"""}, [("now.cpp.o", r".*::system_clock::now\(\)")]),

    ("filesystem", {"manual.cpp": """
#include <filesystem>
#include <string>
bool HasManual(const std::string& path) { return std::filesystem::exists(path); }
"""}, [("manual.cpp.o", r".*std::filesystem::.*")]),

    ("file_stream", {"first_line.cpp": """
#include <fstream>
#include <string>
std::string FirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}
"""}, [("first_line.cpp.o", r".*std::basic_ifstream<char.*")]),

    ("thread", {"background.cpp": """
#include <thread>
void InBackground(void (*work)()) { std::thread(work).detach(); }
"""}, [("background.cpp.o", r".*std::thread\b.*")]),

    ("qt", {"picture.cpp": """
// As <QFile> declares it.
class QString;
class QFile {
public:
    static bool exists(const QString& fileName);
};
bool HasPicture(const QString& name) { return QFile::exists(name); }
"""}, [("picture.cpp.o", r"QFile::exists\(QString const&\)")]),

    ("host_by_relative_path", {"head.cpp": """
#include <string>
#include "../../host/disk_files.h"
std::string Head(const std::string& path) { return pelldrake::ReadFileHead(path, 2); }
"""}, [("head.cpp.o", r"pelldrake::ReadRegularFile\(.*")]),

    ("cc_hpp_and_inl_sources", {
        "folder.hpp": """
#pragma once
#include <dirent.h>
inline bool IsFolder(const char* path) {
    DIR* folder = opendir(path);
    if (folder) closedir(folder);
    return folder != nullptr;
}
""",
        "helper.inl": """
#include <cstdio>
inline int RunHelper(const char* command) {
    FILE* pipe = popen(command, "r");
    return pipe ? pclose(pipe) : -1;
}
""",
        "rules.cc": """
#include <ctime>
#include "folder.hpp"
#include "helper.inl"
long Rules(const char* path) { return IsFolder(path) + RunHelper(path) + std::time(nullptr); }
"""}, [("rules.cc.o", "opendir"), ("rules.cc.o", "popen"), ("rules.cc.o", "time")]),

    ("pure", {"rules.cpp": """
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {
struct Rule {
    virtual ~Rule() = default;
    virtual std::string Apply(const std::string& text) const = 0;
};
struct Upper : Rule {
    std::string Apply(const std::string& text) const override {
        std::string upper = text;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; });
        return upper;
    }
};
}  // namespace

std::string Summary(const std::vector<std::string>& words,
                    const std::function<bool(const std::string&)>& keep) {
    static const std::string separator = ", ";
    std::map<std::string, int> counts;
    for (const auto& word : words) {
        if (keep(word)) ++counts[word];
    }
    std::string out;
    for (const auto& [word, count] : counts) {
        char number[16];
        std::snprintf(number, sizeof number, "%d", count);
        out += word.substr(0, word.find('=')) + "=" + number + separator;
    }
    char head[8] = {};
    std::memcpy(head, out.data(), std::min(out.size(), sizeof head - 1));
    std::unique_ptr<Rule> rule = std::make_unique<Upper>();
    return rule->Apply(out) + head + words.at(std::lround(words.size() * 0.5) - 1);
}
"""}, []),
]


def build_library(folder, name, files, compile_command, ar):
    """Compiles the case's sources into lib<name>.a, as CMake names objects (source.o)."""
    for file, source in files.items():
        with open(os.path.join(folder, file), "w", encoding="utf-8") as out:
            out.write(source.lstrip())
    objects = []
    for file in sorted(files):
        if file.endswith((".cpp", ".cc")):
            run = subprocess.run(compile_command + ["-c", file, "-o", file + ".o"], cwd=folder,
                                 capture_output=True, text=True)
            if run.returncode != 0:
                return None, f"{file} does not compile:\n{run.stderr}"
            objects.append(file + ".o")
    library = os.path.join(folder, f"lib{name}.a")
    subprocess.run([ar, "rcs", library] + objects, cwd=folder, check=True)
    return library, None


def check_case(scratch, case, args):
    name, files, needs = case
    # Planted where a core source lives, so that ../../host/ is the host layer.
    folder = os.path.join(scratch, "core", name)
    os.makedirs(folder)
    library, error = build_library(folder, name, files, args.compile_command, args.ar)
    if error:
        return error
    run = subprocess.run([sys.executable, CHECKER, "--allow", args.allow, "--nm", args.nm,
                          library], capture_output=True, text=True)
    if not needs:
        return None if run.returncode == 0 else f"a pure library is refused:\n{run.stdout}"
    if run.returncode != 1:
        return f"passed (status {run.returncode}):\n{run.stdout}{run.stderr}"
    named = [line.strip().split(": ", 1) for line in run.stdout.splitlines()
             if line.startswith("  ")]
    missing = [f"{obj}: {what}" for obj, what in needs
               if not any(obj == named_obj and re.fullmatch(what, symbol)
                          for named_obj, symbol in named)]
    if missing:
        return f"refused without naming {', '.join(missing)}:\n{run.stdout}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[1])
    parser.add_argument("--allow", required=True)
    parser.add_argument("--nm", default="nm")
    parser.add_argument("--ar", default="ar")
    parser.add_argument("--launcher", required=True, help="the launcher's source folder")
    parser.add_argument("compile_command", nargs="+", help="core's compiler and flags")
    args = parser.parse_args()

    failures = 0
    with tempfile.TemporaryDirectory(prefix="pure-symbols-") as scratch:
        os.symlink(os.path.join(os.path.abspath(args.launcher), "host"),
                   os.path.join(scratch, "host"))
        for case in CASES:
            error = check_case(scratch, case, args)
            print(f"{'ok  ' if error is None else 'FAIL'} {case[0]}")
            if error:
                print("     " + error.replace("\n", "\n     ").rstrip())
                failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
