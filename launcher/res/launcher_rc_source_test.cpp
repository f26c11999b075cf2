// Holds launcher.rc, as written, equal to the description in dialog_templates.cpp, in every
// build: the Windows build also compares the compiled resources (launcher_rc_test.cpp), but a
// change on either side must fail where the Linux launcher is built as well. The statements
// launcher.rc uses are read here; anything else in it fails the test.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "res/dialog_templates.h"

namespace pelldrake::res {
namespace {

// A file that cannot be opened gives an empty string; the tests then fail because no dialogs or
// strings are found. Binary mode keeps the Windows-1252 bytes as they are.
std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The numbers of the resource header's #defines, and of the system's IDs the file uses.
std::map<std::string, long> Symbols(const std::string& header) {
    std::map<std::string, long> symbols{{"IDOK", 1}, {"IDCANCEL", 2}};
    std::istringstream lines(header);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string define, name, value;
        // A line needs three words to count, so a #define without a value, such as an include
        // guard, is passed over.
        if (words >> define >> name >> value && define == "#define") {
            // Base 0 takes decimal and 0x values alike; a value that does not start with a number
            // becomes 0.
            symbols[name] = std::strtol(value.c_str(), nullptr, 0);
        }
    }
    return symbols;
}

// The text of a String is stored without its quotes, so the kind is what tells the string "BEGIN"
// from the keyword BEGIN.
struct Token {
    enum Kind { Word, Number, String, Punctuation } kind;
    std::string text;
};

// The words, numbers, strings ("" stands for one quote) and punctuation of the file, without
// comments and preprocessor lines.
std::vector<Token> Tokenize(const std::string& source) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    // Stays true across leading blanks, so an indented '#' still starts a preprocessor line; any
    // token clears it.
    bool lineStart = true;
    while (i < source.size()) {
        const char c = source[i];
        // Has to come before the isspace branch, which would also take the newline but leave
        // lineStart unset.
        if (c == '\n') {
            lineStart = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if ((lineStart && c == '#') || source.compare(i, 2, "//") == 0) {
            // Stops on the newline, not after it, so that the next pass sets lineStart again. A
            // last line without a newline ends the input.
            i = source.find('\n', i);
            i = i == std::string::npos ? source.size() : i;
        } else if (c == '"') {
            std::string text;
            for (++i; i < source.size(); ++i) {
                // The doubled quote must be tested before the single one: "a""b" gives a"b, where
                // the other order would end the string after the a. Backslashes are kept as
                // ordinary characters.
                if (source[i] == '"' && i + 1 < source.size() && source[i + 1] == '"') {
                    text += '"';
                    ++i;
                } else if (source[i] == '"') {
                    ++i;
                    break;
                } else {
                    text += source[i];
                }
            }
            tokens.push_back({Token::String, text});
            lineStart = false;
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') {
            // A '-' can open a token but not continue one, so -1 is a single number.
            std::size_t end = i + 1;
            while (end < source.size() &&
                   (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '_')) {
                ++end;
            }
            // The first character decides the kind: 0x80 and -1 are numbers, IDOK is a word.
            const bool number = std::isdigit(static_cast<unsigned char>(c)) || c == '-';
            tokens.push_back({number ? Token::Number : Token::Word, source.substr(i, end - i)});
            i = end;
            lineStart = false;
        } else {
            tokens.push_back({Token::Punctuation, std::string(1, c)});
            ++i;
            lineStart = false;
        }
    }
    return tokens;
}

// A cursor over the tokens, shared by all the reading functions: Accept tries an optional word,
// Expect demands one, and Number, String and Styles consume operands. Peek and Next use at(), so
// reading past the end throws std::out_of_range rather than touching memory outside the vector.
class Reader {
public:
    Reader(std::vector<Token> tokens, std::map<std::string, long> symbols)
        : tokens(std::move(tokens)), symbols(std::move(symbols)) {}

    bool AtEnd() const { return at >= tokens.size(); }
    const Token& Peek() const { return tokens.at(at); }
    Token Next() { return tokens.at(at++); }
    // Moves on only when the text matches. A quoted string does not match, whatever it says, so a
    // caption reading END cannot close a block.
    bool Accept(const std::string& text) {
        if (!AtEnd() && Peek().text == text && Peek().kind != Token::String) {
            ++at;
            return true;
        }
        return false;
    }
    void Expect(const std::string& text) {
        if (!Accept(text)) {
            ADD_FAILURE() << "expected " << text << " before " << (AtEnd() ? "" : Peek().text);
            // After a mismatch the remaining tokens can no longer be placed, so the cursor jumps
            // to the end: the outer loop stops there, and any further Next throws.
            at = tokens.size();
        }
    }
    // Takes a literal or a name from the symbol table. An unknown name fails the test and counts
    // as 0, so that reading can go on.
    long Number() {
        const Token token = Next();
        if (token.kind == Token::Number) {
            return std::strtol(token.text.c_str(), nullptr, 0);
        }
        const auto found = symbols.find(token.text);
        EXPECT_NE(found, symbols.end()) << "unknown symbol " << token.text;
        return found != symbols.end() ? found->second : 0;
    }
    // A token of another kind is reported but still consumed, and its text is returned.
    std::string String() {
        const Token token = Next();
        EXPECT_EQ(token.kind, Token::String) << token.text;
        return token.text;
    }
    // Style names joined by '|', each optionally preceded by NOT.
    std::map<std::string, bool> Styles() {
        // NOT WS_VISIBLE | WS_GROUP gives WS_VISIBLE false and WS_GROUP true. Keeping the negated
        // names lets a caller tell a style switched off from one not mentioned.
        std::map<std::string, bool> styles;
        do {
            const bool negated = Accept("NOT");
            styles[Next().text] = !negated;
        } while (Accept("|"));
        return styles;
    }

private:
    std::vector<Token> tokens;
    std::map<std::string, long> symbols;
    std::size_t at = 0;
};

// False both for a style that is absent and for one under NOT; a style that is on by default needs
// its own test, as WS_VISIBLE gets in ReadDialog.
bool Has(const std::map<std::string, bool>& styles, const std::string& name) {
    const auto found = styles.find(name);
    return found != styles.end() && found->second;
}

// A style counts only together with the class its prefix belongs to: BS_ names need "Button" and
// SS_ names "Static", in exactly that spelling. No match gives nullopt.
std::optional<ControlKind> KindOf(const std::string& windowClass,
                                  const std::map<std::string, bool>& styles) {
    const std::pair<const char*, ControlKind> kinds[] = {
        {"BS_PUSHBUTTON", ControlKind::PushButton},
        {"BS_DEFPUSHBUTTON", ControlKind::DefPushButton},
        {"BS_AUTOCHECKBOX", ControlKind::AutoCheckBox},
        {"BS_GROUPBOX", ControlKind::GroupBox},
        {"SS_BITMAP", ControlKind::StaticBitmap},
        {"SS_LEFT", ControlKind::StaticText},
    };
    for (const auto& [style, kind] : kinds) {
        const bool button = std::string(style).rfind("BS_", 0) == 0;
        if (Has(styles, style) && windowClass == (button ? "Button" : "Static")) {
            return kind;
        }
    }
    return std::nullopt;
}

// Starts after the ID and DIALOGEX have been consumed. It reads the position and size, then the
// header statements in any order up to BEGIN, then the controls up to END.
DialogTemplate ReadDialog(Reader& rc, int id) {
    DialogTemplate dialog{id, "", 0, 0, "", 0, false, false, {}};
    // The description has no field for a dialog's position, so both coordinates are held to 0
    // here.
    EXPECT_EQ(rc.Number(), 0);
    rc.Expect(",");
    EXPECT_EQ(rc.Number(), 0);
    rc.Expect(",");
    dialog.width = static_cast<int>(rc.Number());
    rc.Expect(",");
    dialog.height = static_cast<int>(rc.Number());
    // A deque leaves its elements in place when it grows at the end, so the c_str() pointers stay
    // valid; a vector could move the strings. Being static, it also outlives the returned dialog.
    static std::deque<std::string> texts;  // the templates point into these
    while (!rc.Accept("BEGIN")) {
        if (rc.Accept("STYLE")) {
            dialog.visible = Has(rc.Styles(), "WS_VISIBLE");
        } else if (rc.Accept("EXSTYLE")) {
            dialog.appWindow = Has(rc.Styles(), "WS_EX_APPWINDOW");
        } else if (rc.Accept("CAPTION")) {
            texts.push_back(rc.String());
            dialog.caption = texts.back().c_str();
        } else if (rc.Accept("FONT")) {
            dialog.fontPointSize = static_cast<int>(rc.Number());
            rc.Expect(",");
            texts.push_back(rc.String());
            dialog.fontName = texts.back().c_str();
            // Weight, italic and character set may follow the font name; they are consumed without
            // being compared.
            while (rc.Accept(",")) {
                rc.Number();
            }
        } else {
            ADD_FAILURE() << "unexpected " << rc.Next().text << " in dialog " << id;
            return dialog;
        }
    }
    while (rc.Accept("CONTROL")) {
        ControlTemplate control{};
        // The first operand is a quoted text, or for an image the number or symbol of its
        // resource.
        const bool image = rc.Peek().kind != Token::String;
        if (image) {
            control.imageId = static_cast<int>(rc.Number());
            control.text = "";
        } else {
            texts.push_back(rc.String());
            control.text = texts.back().c_str();
        }
        rc.Expect(",");
        control.id = static_cast<int>(rc.Number());
        rc.Expect(",");
        const std::string windowClass = rc.String();
        rc.Expect(",");
        const std::map<std::string, bool> styles = rc.Styles();
        const std::optional<ControlKind> kind = KindOf(windowClass, styles);
        EXPECT_TRUE(kind.has_value()) << "control " << control.id << " of an unknown kind";
        // The failure is already recorded; the stand-by kind just lets the rest of the dialog be
        // read.
        control.kind = kind.value_or(ControlKind::StaticText);
        // A CONTROL is visible unless the file says NOT WS_VISIBLE, so a missing name means true
        // here, unlike for the other styles.
        control.visible = styles.count("WS_VISIBLE") == 0 || styles.at("WS_VISIBLE");
        control.tabStop = Has(styles, "WS_TABSTOP");
        control.group = Has(styles, "WS_GROUP");
        control.noPrefix = Has(styles, "SS_NOPREFIX");
        // The order of these pointers is the order of the operands in the file. An extended style
        // after the height is not read, and fails at the Expect for END.
        int* place[] = {&control.x, &control.y, &control.width, &control.height};
        for (int* value : place) {
            rc.Expect(",");
            *value = static_cast<int>(rc.Number());
        }
        dialog.controls.push_back(control);
    }
    rc.Expect("END");
    return dialog;
}

// The strings are keyed by ID, so their order in the file does not matter, and a repeated ID keeps
// its last text.
struct RcFile {
    std::vector<DialogTemplate> dialogs;
    std::map<int, std::string> strings;
};

// Each pass reads one whole statement. LANGUAGE and STRINGTABLE start with their keyword;
// everything else starts with a resource ID followed by its type.
RcFile ReadRcFile() {
    Reader rc(Tokenize(ReadFile(PELLDRAKE_RC_FILE)), Symbols(ReadFile(PELLDRAKE_RESOURCE_H)));
    RcFile file;
    while (!rc.AtEnd()) {
        if (rc.Accept("LANGUAGE")) {
            // The language and sublanguage are passed over without a check.
            rc.Next();
            rc.Expect(",");
            rc.Next();
        } else if (rc.Accept("STRINGTABLE")) {
            rc.Expect("BEGIN");
            while (!rc.Accept("END")) {
                const int id = static_cast<int>(rc.Number());
                file.strings[id] = rc.String();
            }
        } else {
            const long id = rc.Number();
            const Token type = rc.Next();
            if (type.text == "DIALOGEX") {
                file.dialogs.push_back(ReadDialog(rc, static_cast<int>(id)));
            } else {
                // ICON, BITMAP and the manifest name a file; the Windows build checks them.
                rc.String();
            }
        }
    }
    return file;
}

// Compares as std::string because EXPECT_EQ on two char pointers would compare the addresses.
void ExpectSameText(const char* rc, const char* description, const std::string& what) {
    EXPECT_EQ(std::string(rc), std::string(description)) << what;
}

TEST(RcSource, DialogsEqualTheirDescription) {
    const RcFile file = ReadRcFile();
    std::vector<int> ids;
    for (const DialogTemplate& dialog : file.dialogs) {
        ids.push_back(dialog.id);
        const DialogTemplate* expected = FindDialogTemplate(dialog.id);
        ASSERT_NE(expected, nullptr) << "dialog " << dialog.id;
        SCOPED_TRACE("dialog " + std::to_string(dialog.id));
        ExpectSameText(dialog.caption, expected->caption, "caption");
        ExpectSameText(dialog.fontName, expected->fontName, "font");
        EXPECT_EQ(dialog.fontPointSize, expected->fontPointSize);
        EXPECT_EQ(dialog.width, expected->width);
        EXPECT_EQ(dialog.height, expected->height);
        EXPECT_EQ(dialog.visible, expected->visible);
        EXPECT_EQ(dialog.appWindow, expected->appWindow);
        // Stops the test on a difference, since the loop uses one index for both lists.
        ASSERT_EQ(dialog.controls.size(), expected->controls.size());
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            const ControlTemplate& got = dialog.controls[i];
            const ControlTemplate& want = expected->controls[i];
            SCOPED_TRACE("control " + std::to_string(i) + ", ID " + std::to_string(want.id));
            EXPECT_EQ(got.id, want.id);
            EXPECT_EQ(got.kind, want.kind);
            // A bitmap control is compared by its image, as its text is unused; for the other
            // kinds the text counts.
            if (want.kind == ControlKind::StaticBitmap) {
                EXPECT_EQ(got.imageId, want.imageId);
            } else {
                ExpectSameText(got.text, want.text, "text");
            }
            EXPECT_EQ(got.x, want.x);
            EXPECT_EQ(got.y, want.y);
            EXPECT_EQ(got.width, want.width);
            EXPECT_EQ(got.height, want.height);
            EXPECT_EQ(got.visible, want.visible);
            EXPECT_EQ(got.tabStop, want.tabStop);
            EXPECT_EQ(got.group, want.group);
            EXPECT_EQ(got.noPrefix, want.noPrefix);
        }
    }
    // The loop only visits dialogs that launcher.rc has; the count catches a described dialog that
    // is absent from it.
    EXPECT_EQ(ids.size(), DialogTemplateIds().size());
}

TEST(RcSource, StringTableEqualsItsDescription) {
    std::map<int, std::string> expected;
    for (int id : StringResourceIds()) {
        // Both sides are maps, so this test compares IDs and texts but not their order.
        expected[id] = FindStringResource(id);
    }
    EXPECT_EQ(ReadRcFile().strings, expected);
}

}  // namespace
}  // namespace pelldrake::res
