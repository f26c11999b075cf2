#pragma once

// What the studio proposes for a game folder that a publisher adds: whether it runs in DOSBox or
// starts directly, which file it runs, and the folder's name in the compilation.

#include <optional>
#include <string>
#include <vector>

#include "studio/model/compilation.h"

namespace pelldrake::studio {

// A file at the top of a game's folder: its name (UTF-8) and its first bytes.
struct GameFile {
    std::string name;
    std::string head;
};

struct ProposedGame {
    bool dosBox = false;
    std::string program;  // "" where the folder holds nothing to start
};

// By the check's own rules: a DOS program makes a DOSBox game, a Windows program a direct start,
// else a document that Windows opens out of the box (an index page first) is opened. Installers
// and set-up programs are passed over where the folder holds another program.
ProposedGame ProposeGame(const std::vector<GameFile>& files);

// A game as it goes into a slot: its title, its kind and program as proposed, and its folder as
// the launcher names it (below the compilation's folder, '\\' between the names; UTF-8).
struct AddedGame {
    std::string title;
    ProposedGame proposed;
    std::string folder;
};

// The compilation with game in a new slot after the shown ones, every field of it written (a
// line the file held for that slot takes the game's value); none where the launcher shows seven
// games already.
std::optional<Compilation> WithGameAdded(const Compilation& compilation, const AddedGame& game);

// The folder below the compilation's folder that the launcher names with components, '\\'
// between them as Windows writes them.
std::string WindowsFolderPath(const std::vector<std::string>& components);

// A DOS name (8.3) for a DOSBox game's folder, made from its title: its letters and digits in
// capitals, umlauts written out (Ä as AE), at most eight, and a number at its end where
// another entry of the compilation's folder has the name already.
std::string SuggestDosFolderName(const std::string& titleUtf8,
                                 const std::vector<std::string>& taken);

// The name a copied file or folder is shown with for editing: in normal form C.
std::string NameForCompilation(const std::string& hostName);

// Why name (UTF-8) cannot name a copied folder or file in the compilation: a character outside
// Windows-1252, one Windows does not allow in names, another entry of that name regardless of
// case, or, for a DOSBox game's folder, no DOS name. None when it can.
std::optional<Message> CopiedNameRefusal(const std::string& name, bool dosName,
                                         const std::vector<std::string>& taken);

}  // namespace pelldrake::studio
