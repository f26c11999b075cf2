// Holds the resources compiled from launcher.rc into this very test program equal to the
// description in dialog_templates.cpp, which the Qt launcher builds its dialogs from: every
// template with every control, ID, text, position, size and style, and every string.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "res/dialog_templates.h"
#include "res/resource.h"

namespace pelldrake::res {
namespace {

// Resource type numbers, as the resource section stores them.
constexpr int kBitmapType = 2;
constexpr int kStringType = 6;
constexpr int kDialogType = 5;
constexpr int kGroupIconType = 14;
constexpr int kManifestType = 24;

// In a dialog template a predefined window class can be stored as one of these numbers instead of
// a name.
constexpr std::uint16_t kButtonAtom = 0x80;
constexpr std::uint16_t kStaticAtom = 0x82;

// The style both dialogs share. The test adds WS_VISIBLE where the description asks for it and
// then compares for equality, so an extra style fails as well.
constexpr DWORD kDialogStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;

// Looks in the running program itself, which the resources are linked into. A missing resource
// gives nullopt; a found one is copied together with its size, so callers can check bounds.
std::optional<std::string> ResourceBytes(int type, int id) {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(id), MAKEINTRESOURCEA(type));
    if (found == nullptr) {
        return std::nullopt;
    }
    const void* data = LockResource(LoadResource(module, found));
    return std::string(static_cast<const char*>(data), SizeofResource(module, found));
}

// Lists the IDs in the order the system enumerates them; no resource of the type gives an empty
// list. The callback has to be a plain function, so the lambda captures nothing and gets the
// vector through param.
std::vector<int> ResourceIds(int type) {
    std::vector<int> ids;
    EnumResourceNamesA(
        GetModuleHandleA(nullptr), MAKEINTRESOURCEA(type),
        [](HMODULE, LPCSTR, LPSTR name, LONG_PTR param) -> BOOL {
            // A resource may have a name instead of a number; then the pointer is a real string
            // and is left out.
            if (IS_INTRESOURCE(name)) {
                reinterpret_cast<std::vector<int>*>(param)->push_back(
                    static_cast<int>(reinterpret_cast<ULONG_PTR>(name)));
            }
            // TRUE asks for the next resource; FALSE would end the enumeration.
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&ids));
    return ids;
}

// Windows-1252 maps each byte to one UTF-16 unit, so the buffer needs no more units than the text
// has bytes. For an empty text the call returns 0 and the result stays empty.
std::wstring FromWindows1252(const std::string& text) {
    std::wstring wide(text.size(), L'\0');
    const int length = MultiByteToWideChar(1252, 0, text.data(), static_cast<int>(text.size()),
                                           wide.data(), static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(length));
    return wide;
}

// A name or an ordinal, as templates hold class names, titles and menus.
struct NameOrOrdinal {
    // When this is set, name is empty. Without it, an empty name means that the template gives
    // none.
    std::optional<std::uint16_t> ordinal;
    std::wstring name;
};

// Reads a DLGTEMPLATEEX and its DLGITEMTEMPLATEEX entries; out-of-range reads fail the test.
class TemplateReader {
public:
    // Keeps a reference, so the bytes must outlive the reader.
    explicit TemplateReader(const std::string& bytes) : bytes(bytes) {}

    // Copies with memcpy because a field need not be aligned for its type. Where too few bytes are
    // left it records a failure, moves to the end and returns zero, so the parser can run on
    // without reading outside the data.
    template <typename T>
    T Read() {
        T value{};
        if (at + sizeof value > bytes.size()) {
            ADD_FAILURE() << "template ends early at " << at;
            at = bytes.size();
            return value;
        }
        std::memcpy(&value, bytes.data() + at, sizeof value);
        at += sizeof value;
        return value;
    }

    // Takes 16-bit units up to a zero, which is consumed but not stored. It also stops at the end
    // of the data.
    std::wstring ReadString() {
        std::wstring text;
        while (at < bytes.size()) {
            const auto c = Read<std::uint16_t>();
            if (c == 0) {
                break;
            }
            text += static_cast<wchar_t>(c);
        }
        return text;
    }

    // A first word of 0xFFFF announces a number: the bytes FF FF 80 00 give ordinal 0x80. Anything
    // else is read as a string, and a single zero word gives an empty name, which is how a
    // template without a menu reads.
    NameOrOrdinal ReadNameOrOrdinal() {
        if (at + 2 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF &&
            static_cast<unsigned char>(bytes[at + 1]) == 0xFF) {
            Read<std::uint16_t>();
            return {Read<std::uint16_t>(), {}};
        }
        return {std::nullopt, ReadString()};
    }

    // Rounds up to a multiple of four from the start of the template: 18 becomes 20, and 20 stays.
    void AlignToDword() { at = (at + 3) & ~static_cast<std::size_t>(3); }
    // May move past the end; the next Read notices and fails the test.
    void Skip(std::size_t count) { at += count; }

private:
    const std::string& bytes;
    std::size_t at = 0;
};

struct CompiledControl {
    std::uint32_t exStyle;
    std::uint32_t style;
    int x, y, width, height;
    std::int32_t id;
    NameOrOrdinal windowClass;
    NameOrOrdinal text;
};

struct CompiledDialog {
    std::uint16_t version;
    std::uint16_t signature;
    std::uint32_t exStyle;
    std::uint32_t style;
    int x, y, width, height;
    NameOrOrdinal menu;
    NameOrOrdinal windowClass;
    std::wstring caption;
    int pointSize;
    std::wstring fontName;
    std::vector<CompiledControl> controls;
};

// The calls must follow the binary layout exactly, because each one moves the cursor. Fields the
// test has no use for are therefore read and dropped, not left out.
CompiledDialog ParseDialog(const std::string& bytes) {
    TemplateReader in(bytes);
    CompiledDialog dialog{};
    dialog.version = in.Read<std::uint16_t>();
    dialog.signature = in.Read<std::uint16_t>();
    in.Read<std::uint32_t>();  // help ID
    dialog.exStyle = in.Read<std::uint32_t>();
    dialog.style = in.Read<std::uint32_t>();
    const auto count = in.Read<std::uint16_t>();
    dialog.x = in.Read<std::int16_t>();
    dialog.y = in.Read<std::int16_t>();
    dialog.width = in.Read<std::int16_t>();
    dialog.height = in.Read<std::int16_t>();
    dialog.menu = in.ReadNameOrOrdinal();
    dialog.windowClass = in.ReadNameOrOrdinal();
    dialog.caption = in.ReadString();
    // The font fields exist only in a template with a font style. Reading them without one would
    // take bytes of the first control for a font.
    if (dialog.style & (DS_SETFONT | DS_FIXEDSYS)) {
        dialog.pointSize = in.Read<std::uint16_t>();
        in.Read<std::uint16_t>();  // weight
        in.Read<std::uint8_t>();   // italic
        in.Read<std::uint8_t>();   // character set
        dialog.fontName = in.ReadString();
    }
    for (int i = 0; i < count; ++i) {
        // Each control starts on a four-byte boundary, while the strings before it can end on any
        // two-byte one. Without this step all later fields would be shifted.
        in.AlignToDword();
        CompiledControl control{};
        in.Read<std::uint32_t>();  // help ID
        control.exStyle = in.Read<std::uint32_t>();
        control.style = in.Read<std::uint32_t>();
        control.x = in.Read<std::int16_t>();
        control.y = in.Read<std::int16_t>();
        control.width = in.Read<std::int16_t>();
        control.height = in.Read<std::int16_t>();
        // The extended format stores a 32-bit ID, so -1 in the description compares equal without
        // a conversion.
        control.id = in.Read<std::int32_t>();
        control.windowClass = in.ReadNameOrOrdinal();
        control.text = in.ReadNameOrOrdinal();
        // The count gives the bytes that follow it, so skipping them leads to the end of this
        // control.
        in.Skip(in.Read<std::uint16_t>());  // creation data
        dialog.controls.push_back(control);
    }
    return dialog;
}

struct KindStyle {
    std::uint16_t classAtom;
    const wchar_t* className;
    DWORD style;
};

// Pairs each kind with the class and type style it must have compiled to. The return after the
// switch serves values outside the enum.
KindStyle StyleOfKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
            return {kButtonAtom, L"BUTTON", BS_PUSHBUTTON};
        case ControlKind::DefPushButton:
            return {kButtonAtom, L"BUTTON", BS_DEFPUSHBUTTON};
        case ControlKind::AutoCheckBox:
            return {kButtonAtom, L"BUTTON", BS_AUTOCHECKBOX};
        case ControlKind::GroupBox:
            return {kButtonAtom, L"BUTTON", BS_GROUPBOX};
        case ControlKind::StaticText:
            return {kStaticAtom, L"STATIC", SS_LEFT};
        case ControlKind::StaticBitmap:
            return {kStaticAtom, L"STATIC", SS_BITMAP};
    }
    return {0, L"", 0};
}

// Builds the complete style: a visible push button with a tab stop needs WS_CHILD, BS_PUSHBUTTON,
// WS_VISIBLE and WS_TABSTOP, and nothing more, as the test compares for equality.
DWORD ExpectedStyle(const ControlTemplate& control) {
    return WS_CHILD | StyleOfKind(control.kind).style | (control.visible ? WS_VISIBLE : 0) |
           (control.tabStop ? WS_TABSTOP : 0) | (control.group ? WS_GROUP : 0) |
           (control.noPrefix ? SS_NOPREFIX : 0);
}

bool IsClass(const NameOrOrdinal& compiled, const KindStyle& kind) {
    // rc writes the predefined classes as atoms, windres as their upper-case names.
    return compiled.ordinal ? *compiled.ordinal == kind.classAtom
                            : _wcsicmp(compiled.name.c_str(), kind.className) == 0;
}

// The parameter is a dialog's resource ID, so each dialog is reported as a test of its own.
class CompiledTemplate : public ::testing::TestWithParam<int> {};

TEST_P(CompiledTemplate, EqualsItsDescription) {
    const DialogTemplate* expected = FindDialogTemplate(GetParam());
    // The assertions here end the test early, because the lines below dereference both results.
    ASSERT_NE(expected, nullptr);
    const auto bytes = ResourceBytes(kDialogType, GetParam());
    ASSERT_TRUE(bytes.has_value()) << "no dialog resource " << GetParam();
    const CompiledDialog dialog = ParseDialog(*bytes);

    EXPECT_EQ(dialog.version, 1) << "not a DIALOGEX template";
    EXPECT_EQ(dialog.signature, 0xFFFF) << "not a DIALOGEX template";
    EXPECT_EQ(dialog.style, kDialogStyle | (expected->visible ? WS_VISIBLE : 0u));
    EXPECT_EQ(dialog.exStyle, expected->appWindow ? DWORD{WS_EX_APPWINDOW} : 0u);
    EXPECT_EQ(dialog.x, 0);
    EXPECT_EQ(dialog.y, 0);
    EXPECT_EQ(dialog.width, expected->width);
    EXPECT_EQ(dialog.height, expected->height);
    // An absent menu or class has neither a number nor a name, so both are checked.
    EXPECT_FALSE(dialog.menu.ordinal.has_value() || !dialog.menu.name.empty()) << "a menu";
    EXPECT_FALSE(dialog.windowClass.ordinal.has_value() || !dialog.windowClass.name.empty())
        << "a class of its own";
    EXPECT_EQ(dialog.caption, FromWindows1252(expected->caption));
    EXPECT_EQ(dialog.pointSize, expected->fontPointSize);
    EXPECT_EQ(dialog.fontName, FromWindows1252(expected->fontName));

    ASSERT_EQ(dialog.controls.size(), expected->controls.size());
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const CompiledControl& got = dialog.controls[i];
        const ControlTemplate& want = expected->controls[i];
        SCOPED_TRACE("control " + std::to_string(i) + ", ID " + std::to_string(want.id));
        EXPECT_EQ(got.id, want.id);
        EXPECT_TRUE(IsClass(got.windowClass, StyleOfKind(want.kind)));
        // A bitmap control stores the number of its image where other controls store their text.
        if (want.kind == ControlKind::StaticBitmap) {
            EXPECT_EQ(got.text.ordinal, std::optional<std::uint16_t>(want.imageId));
        } else {
            EXPECT_FALSE(got.text.ordinal.has_value());
            EXPECT_EQ(got.text.name, FromWindows1252(want.text));
        }
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(got.style, ExpectedStyle(want)) << std::hex << got.style;
        EXPECT_EQ(got.exStyle, 0u);
    }
}

// The IDs come from the description, so a dialog added there is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Dialogs, CompiledTemplate, ::testing::ValuesIn(DialogTemplateIds()));

// Catches a compiled dialog that has no description, which the parameterised test would not visit.
// The vectors are compared in order, so DialogTemplateIds must follow the order of enumeration.
TEST(CompiledResources, HoldExactlyTheDescribedDialogs) {
    EXPECT_EQ(ResourceIds(kDialogType), DialogTemplateIds());
}

TEST(CompiledResources, CheckBoxTextCarriesTheSharpS) {
    // The .rc file is Windows-1252; its byte 0xDF must arrive as U+00DF, not as a stray
    // character of another code page.
    const CompiledDialog dialog = ParseDialog(ResourceBytes(kDialogType, IDD_LAUNCHER).value());
    // Without this flag the test would pass if the check box were missing, since the comparison
    // would not run.
    bool found = false;
    for (const CompiledControl& control : dialog.controls) {
        if (control.id == IDC_CLOSE_ON_START) {
            found = true;
            EXPECT_EQ(control.text.name, L"Launcher beim Starten schlie\u00DFen");
        }
    }
    EXPECT_TRUE(found);
}

// Every string of the table, from its blocks of sixteen counted UTF-16 strings.
std::vector<std::pair<int, std::wstring>> CompiledStrings() {
    std::vector<std::pair<int, std::wstring>> strings;
    for (int block : ResourceIds(kStringType)) {
        const std::string bytes = ResourceBytes(kStringType, block).value();
        std::size_t at = 0;
        // Block n holds the IDs from (n - 1) * 16 on: in block 7, index 5 is ID 6 * 16 + 5 = 101.
        for (int index = 0; index < 16 && at + 2 <= bytes.size(); ++index) {
            std::uint16_t length = 0;
            std::memcpy(&length, bytes.data() + at, 2);
            at += 2;
            // The length counts UTF-16 units, hence twice as many bytes. A zero length marks an
            // unused ID, which takes up its two length bytes and adds no string.
            if (length != 0 && at + 2u * length <= bytes.size()) {
                std::wstring text(length, L'\0');
                // Copying the units straight into a wstring relies on the two-byte wchar_t of
                // Windows.
                std::memcpy(text.data(), bytes.data() + at, 2u * length);
                strings.emplace_back((block - 1) * 16 + index, text);
            }
            at += 2u * length;
        }
    }
    return strings;
}

// Compares IDs, texts and order in one go; unused IDs do not appear on either side.
TEST(CompiledResources, StringTableEqualsItsDescription) {
    std::vector<std::pair<int, std::wstring>> expected;
    for (int id : StringResourceIds()) {
        expected.emplace_back(id, FromWindows1252(FindStringResource(id)));
    }
    EXPECT_EQ(CompiledStrings(), expected);
}

TEST(CompiledResources, NoticeFitsItsBufferAndSaysWhatItMust) {
    const std::string notice = FindStringResource(IDS_DOSBOX_NOTICE);
    // 1023 characters and a closing zero make 1024. The text checked is the one in the
    // description, which the string table test ties to the compiled resource.
    EXPECT_LE(notice.size(), 1023u);
    for (const char* part : {"GNU General Public License", "warranty", "guarantee",
                             "DosBoxEULA.txt", "DOSBox folder"}) {
        EXPECT_NE(notice.find(part), std::string::npos) << part;
    }
}

TEST(CompiledResources, IconIsOne48PixelImageOf24Bits) {
    const auto group = ResourceBytes(kGroupIconType, IDI_LAUNCHER);
    ASSERT_TRUE(group.has_value());
    // GRPICONDIR: reserved, type 1, count; then 14-byte entries.
    ASSERT_GE(group->size(), 6u + 14u);
    std::uint16_t count = 0;
    // The count is the third 16-bit word, at offset 4. The size check above covers this header and
    // one entry, 20 bytes in all.
    std::memcpy(&count, group->data() + 4, 2);
    ASSERT_EQ(count, 1);
    const auto* entry = reinterpret_cast<const unsigned char*>(group->data() + 6);
    std::uint16_t bits = 0;
    // In an entry the width and height are its first two bytes, and the bits per pixel are a
    // 16-bit value at offset 6.
    std::memcpy(&bits, entry + 6, 2);
    EXPECT_EQ(entry[0], 48);
    EXPECT_EQ(entry[1], 48);
    EXPECT_EQ(bits, 24);
}

TEST(CompiledResources, AboutBitmapIs45PixelsOf24Bits) {
    const auto bitmap = ResourceBytes(kBitmapType, IDB_ABOUT);
    ASSERT_TRUE(bitmap.has_value());
    // A bitmap resource starts directly with its info header, without the file header of a .bmp,
    // so this size is enough for the copy below.
    ASSERT_GE(bitmap->size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER header{};
    std::memcpy(&header, bitmap->data(), sizeof header);
    EXPECT_EQ(header.biWidth, 45);
    // The height is negative when the rows are stored from the top down; either order is accepted.
    EXPECT_EQ(std::abs(header.biHeight), 45);
    EXPECT_EQ(header.biBitCount, 24);
}

TEST(CompiledResources, ManifestAsksForCommonControls6AsInvoker) {
    // ID 1 is where Windows looks for the manifest of a program.
    const auto manifest = ResourceBytes(kManifestType, 1);
    ASSERT_TRUE(manifest.has_value());
    for (const char* part : {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                             "publicKeyToken=\"6595b64144ccf1df\"", "level=\"asInvoker\""}) {
        // This is a plain text search, so attribute order, spacing and quotes in the manifest must
        // match these parts exactly.
        EXPECT_NE(manifest->find(part), std::string::npos) << part;
    }
}

}  // namespace
}  // namespace pelldrake::res
