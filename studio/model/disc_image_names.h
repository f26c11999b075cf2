#pragma once

// The names a disc image of the compilation gets: the plain ISO 9660 tree at level 1, which DOS
// and DOSBox read (8.3 names of A-Z, 0-9 and _), the volume labels, and what the plain tree's
// names do to the slots that start in DOSBox. The plain names are the ones the image writer's
// ISO 9660 writer (libarchive's) makes of the names on the disk, given the entries in the same
// order: its rules are followed here step by step, and a test reads a written image back.

#include <cstddef>
#include <string>
#include <vector>

#include "studio/model/compilation.h"

namespace pelldrake::studio {

// An entry of the image as the writer gives it to the image: its path below the compilation's
// folder ('/' between the names, each as on the disk, in UTF-8) and whether it is a folder. The
// entries come as the writer writes them: each folder before what it holds.
struct ImageEntry {
    std::string path;
    bool folder = false;
};

// The level 1 names of one folder's entries (name, folder), given in the writer's order: each
// name's letters in capitals, any other character but a digit and _ made _, the last dot kept
// before an extension of up to 3, the name before it cut to 8; a name that is taken already
// keeps its first 5 characters (fewer where it has fewer) followed by a number of 3 in base 36,
// counted from 000 for each name it clashes with. Without the ";1" the writer adds, and without
// the dot it adds to a file with no extension, as DOS shows them.
std::vector<std::string> Level1Names(const std::vector<ImageEntry>& entries);

// Each entry's path in the plain tree, in the order of entries ('/' between the names). A folder
// that would be the eighth deep is moved, with all it holds, into RR_MOVED at the top, as the
// writer moves it (leaving an empty file of its name in its place).
std::vector<std::string> PlainTreePaths(const std::vector<ImageEntry>& entries);

// An entry whose own name the plain tree changes beyond putting it in capitals, or that it moves.
struct RenamedEntry {
    std::string path;       // on the disk
    std::string plainPath;  // in the plain tree
};
std::vector<RenamedEntry> RenamedInPlainTree(const std::vector<ImageEntry>& entries);

// The entries whose own name is longer than the Joliet tree's names may be (64 characters of
// UTF-16): the writer cuts them there, and Windows, which reads that tree, sees them cut.
inline constexpr std::size_t kJolietNameLength = 64;
std::vector<std::string> CutInJoliet(const std::vector<ImageEntry>& entries);

// A shown slot that starts in DOSBox whose folder or program has a name the plain tree changes:
// DOSBox, which reads the plain tree, will not find it under the name the slot gives.
struct RenamedDosBoxSlot {
    int slot = 0;           // counted from 1
    std::string title;      // the slot's title
    std::string given;      // its folder and program as the slot gives them, '\' between
    std::string plainPath;  // the same in the plain tree, '\' between
};
std::vector<RenamedDosBoxSlot> DosBoxSlotsRenamed(const Compilation& compilation,
                                                  const std::vector<ImageEntry>& entries);

// The label of the plain tree: the compilation's name in capitals, its German letters written
// out (Ä as AE, ß as SS), other accented Latin letters without their accents, every other run of
// characters one _, up to 32 characters; kFallbackLabel where the name gives no letter or digit.
std::string PlainVolumeLabel(const std::string& compilationName);
// The label of the Joliet tree, which Windows shows: the name as it is, up to 16 characters of
// UTF-16 (a character outside its basic plane takes two), without the characters Joliet forbids
// (* / : ; ? \, control characters), which become _; the plain label where the name gives nothing.
std::string JolietVolumeLabel(const std::string& compilationName);
inline constexpr const char kFallbackLabel[] = "PELLDRAKE";

}  // namespace pelldrake::studio
