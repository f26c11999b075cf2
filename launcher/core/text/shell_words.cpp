#include "core/text/shell_words.h"

namespace pelldrake {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Inside double quotes a backslash only escapes what the shell would otherwise give a meaning
// there; before any other character it stays as written.
bool IsEscapableInDoubleQuotes(char c) {
    return c == '$' || c == '`' || c == '"' || c == '\\';
}

}  // namespace

// The parameters come from an INI file written for the Windows shell, which hands them to the
// program untouched. So only the splitting and quoting rules apply: $, `, ~, globs, operators
// (; & | < > ( )) and # are ordinary characters, and no value can start a second command, read
// the environment or redirect anything.
std::optional<std::vector<std::string>> SplitShellWords(const std::string& cmd) {
    if (cmd.find('\0') != std::string::npos) {
        return std::nullopt;  // no argument can carry it to the program
    }
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;  // also true for a word made only of quotes, such as ""
    const std::string::size_type size = cmd.size();

    for (std::string::size_type i = 0; i < size; ++i) {
        const char c = cmd[i];
        if (IsBlank(c)) {
            if (inWord) {
                words.push_back(word);
                word.clear();
                inWord = false;
            }
        } else if (c == '\\') {
            if (i + 1 == size) {
                return std::nullopt;
            }
            ++i;
            if (cmd[i] == '\n') {
                continue;  // a line continuation joins the two lines
            }
            word += cmd[i];
            inWord = true;
        } else if (c == '\'') {
            const std::string::size_type close = cmd.find('\'', i + 1);
            if (close == std::string::npos) {
                return std::nullopt;
            }
            word.append(cmd, i + 1, close - i - 1);
            i = close;
            inWord = true;
        } else if (c == '"') {
            inWord = true;
            for (++i;; ++i) {
                if (i == size) {
                    return std::nullopt;
                }
                const char q = cmd[i];
                if (q == '"') {
                    break;
                }
                if (q == '\\' && i + 1 < size) {
                    if (cmd[i + 1] == '\n') {
                        ++i;
                        continue;
                    }
                    if (IsEscapableInDoubleQuotes(cmd[i + 1])) {
                        word += cmd[++i];
                        continue;
                    }
                }
                word += q;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(word);
    }
    return words;
}

std::string JoinShellWords(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words) {
        if (!line.empty()) {
            line += ' ';
        }
        const bool plain =
            !word.empty() && word.find_first_not_of(
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                 "0123456789_@%+=:,./-") == std::string::npos;
        if (plain) {
            line += word;
            continue;
        }
        // Inside single quotes every character is itself; a single quote closes, is escaped
        // and reopens.
        line += '\'';
        for (char c : word) {
            line += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        line += '\'';
    }
    return line;
}

}  // namespace pelldrake
