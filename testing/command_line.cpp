/*
 * Builds one string from the program and then each argument, all quoted by the same helper and
 * joined by single spaces, so an empty argument still appears as a pair of quotes.
 */
#include "testing/command_line.h"

#include <cstddef>

namespace test_support {

namespace {

std::string Quoted(const std::string& argument) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        // A run is held back until the next character decides its length: in a\"b one backslash
        // precedes the quote, so 2 * 1 + 1 = 3 are written.
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only before a quote.
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted.push_back(c);
    }
    // A run at the end meets the closing quote, which an odd count would escape.
    quoted.append(2 * backslashes, '\\');
    quoted.push_back('"');
    return quoted;
}

}  // namespace

std::string WindowsCommandLine(const std::string& program,
                               const std::vector<std::string>& arguments) {
    std::string commandLine = Quoted(program);
    for (const std::string& argument : arguments) {
        commandLine += ' ' + Quoted(argument);
    }
    return commandLine;
}

}  // namespace test_support
