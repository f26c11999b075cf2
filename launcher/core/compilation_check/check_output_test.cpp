/*
 * Pins the exact text and JSON that FormatReportText and FormatReportJson give for a report,
 * compared byte for byte, so a change of wording, spacing or order has to be made here too.
 * SmallReport supplies both severities and both outcomes of a Linux start. The other two tests use
 * reports with little or nothing set, for the empty forms.
 */
#include <gtest/gtest.h>

#include "core/compilation_check/check_json_output.h"
#include "core/compilation_check/check_text_output.h"

namespace pelldrake {
namespace {

// A report of one finding and two slots: one the Linux launcher can start, one it cannot.
CheckReport SmallReport() {
    CheckReport report;
    // The quotes and the backslash in this message come out plain in the text form and escaped in
    // JSON.
    report.findings.push_back(
        {Severity::Error, "Game2Exe", "\"Sterne\\GAME.EXE\" does not exist: Start fails."});
    report.findings.push_back({Severity::Warning, "gameart.bmp", "Cut."});
    SlotReport dos;
    dos.slot = 1;
    // The byte F6 followed by a plain letter is not valid UTF-8, so both formats have to convert
    // it: they expect C3 B6, the same letter in two bytes.
    dos.title = "Kr\xF6te";  // Windows-1252, as the INI file holds it
    dos.windowsStart = {"<base>\\dosbox-0.74\\dosbox.exe", "<short base>\\dosbox-0.74", "-c x"};
    // The argument with a blank is put in single quotes in the text form, while JSON keeps the
    // arguments as separate strings in an array.
    dos.linuxStart = HostStartPlan{
        HostStart{"/usr/bin/dosbox", "/usr/bin/dosbox", {"-c", "mount C \"/c d\""}, "/c d", ""},
        ""};
    SlotReport direct;
    direct.slot = 2;
    direct.title = "Tab\there";
    direct.windowsStart = {"<base>\\Sterne\\GAME.EXE", "<base>\\Sterne", ""};
    // Without a HostStart the message takes its place: the text says "Linux shows" instead of
    // "Linux runs" and has no directory line.
    direct.linuxStart = HostStartPlan{std::nullopt, "\"/c d/Sterne/GAME.EXE\" was not found."};
    report.slots = {dos, direct};
    // Adds the text form's closing paragraph on the markers in angle brackets; the JSON has no
    // counterpart.
    report.windowsBaseIsPlaceholder = true;
    return report;
}

TEST(FormatReportTextTest, ListsFindingsThenSlotsThenTheCount) {
    EXPECT_EQ(FormatReportText(SmallReport()),
              "error: Game2Exe: \"Sterne\\GAME.EXE\" does not exist: Start fails.\n"
              "warning: gameart.bmp: Cut.\n"
              "\n"
              "Slot 1: Kr\xC3\xB6te\n"
              "  Windows file:       <base>\\dosbox-0.74\\dosbox.exe\n"
              "  Windows directory:  <short base>\\dosbox-0.74\n"
              "  Windows parameters: -c x\n"
              "  Linux runs:         /usr/bin/dosbox -c 'mount C \"/c d\"'\n"
              "  Linux directory:    /c d\n"
              "\n"
              "Slot 2: Tab\there\n"
              "  Windows file:       <base>\\Sterne\\GAME.EXE\n"
              "  Windows directory:  <base>\\Sterne\n"
              "  Windows parameters:\n"
              "  Linux shows:        \"/c d/Sterne/GAME.EXE\" was not found.\n"
              "\n"
              "<base> stands for the compilation's folder on the player's Windows machine, "
              "<short base> for its short (8.3) form and <drive> for its drive letter.\n"
              "\n"
              "1 error, 1 warning.\n");
}

TEST(FormatReportTextTest, SaysSoWhenThereIsNothing) {
    // The blank line before the count stays even without findings and slots, and zero takes the
    // plural.
    EXPECT_EQ(FormatReportText(CheckReport{}), "\n0 errors, 0 warnings.\n");
}

TEST(FormatReportJsonTest, WritesOneDocumentInUtf8) {
    EXPECT_EQ(
        FormatReportJson(SmallReport()),
        "{\"findings\": [\n"
        "  {\"severity\": \"error\", \"where\": \"Game2Exe\", \"message\": "
        "\"\\\"Sterne\\\\GAME.EXE\\\" does not exist: Start fails.\"},\n"
        "  {\"severity\": \"warning\", \"where\": \"gameart.bmp\", \"message\": \"Cut.\"}\n"
        "], \"slots\": [\n"
        "  {\"slot\": 1, \"title\": \"Kr\xC3\xB6te\", \"windows\": {\"file\": "
        "\"<base>\\\\dosbox-0.74\\\\dosbox.exe\", \"directory\": \"<short "
        "base>\\\\dosbox-0.74\", \"parameters\": \"-c x\"}, \"linux\": {\"program\": "
        "\"/usr/bin/dosbox\", \"arguments\": [\"-c\", \"mount C \\\"/c d\\\"\"], \"directory\": "
        "\"/c d\"}},\n"
        "  {\"slot\": 2, \"title\": \"Tab\\u0009here\", \"windows\": {\"file\": "
        "\"<base>\\\\Sterne\\\\GAME.EXE\", \"directory\": \"<base>\\\\Sterne\", \"parameters\": "
        "\"\"}, \"linux\": {\"message\": \"\\\"/c d/Sterne/GAME.EXE\\\" was not found.\"}}\n"
        "]}\n");
}

TEST(FormatReportJsonTest, LeavesTheLinuxStartOutWhereTheCheckRunsOnWindows) {
    CheckReport report;
    SlotReport slot;
    slot.slot = 1;
    // linuxStart is left unset, which must give null and not the object with a message that a
    // failed Linux start gives.
    report.slots = {slot};
    EXPECT_EQ(FormatReportJson(report),
              "{\"findings\": [], \"slots\": [\n"
              "  {\"slot\": 1, \"title\": \"\", \"windows\": {\"file\": \"\", \"directory\": "
              "\"\", \"parameters\": \"\"}, \"linux\": null}\n"
              "]}\n");
}

}  // namespace
}  // namespace pelldrake
