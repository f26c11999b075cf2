/*
 * Turns a finished CheckReport into JSON text without a JSON library. Small helpers build strings
 * from the inside out: a value is encoded first, Member puts its name before it, and Object or
 * Array joins the finished pieces. Nothing is escaped after that first step, so each raw string
 * has to pass through JsonString, or through Text where it may not be UTF-8, before it is joined.
 */
#include "core/compilation_check/check_json_output.h"

#include <cstdio>

#include "core/text/text_encoding.h"

namespace pelldrake {

namespace {

// text (UTF-8) as a JSON string, quotes included.
std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (char c : text) {
        // Where char is signed, the bytes of a UTF-8 sequence are negative and would count as
        // control characters below; as unsigned values they are 0x80 or more and are copied
        // unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            json += escape;
        } else {
            json += c;
        }
    }
    return json + '"';
}

// value must be finished JSON, since only the name is quoted here.
std::string Member(const char* name, const std::string& value) {
    return JsonString(name) + ": " + value;
}

std::string Joined(const std::vector<std::string>& items, const char* open, const char* close) {
    std::string json = open;
    for (std::size_t i = 0; i < items.size(); ++i) {
        json += (i == 0 ? "" : ", ") + items[i];
    }
    return json + close;
}

std::string Object(const std::vector<std::string>& members) {
    return Joined(members, "{", "}");
}

std::string Array(const std::vector<std::string>& items) {
    return Joined(items, "[", "]");
}

// One item a line, for the report's long lists.
std::string ArrayOfLines(const std::vector<std::string>& items) {
    std::string json = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        json += (i == 0 ? "\n  " : ",\n  ") + items[i];
    }
    // An empty list stays on one line as [].
    return json + (items.empty() ? "]" : "\n]");
}

// INI and host text, which need not be UTF-8, as the check shows it everywhere.
std::string Text(const std::string& bytes) {
    return JsonString(DisplayText(bytes));
}

// Three outcomes stay apart for the reader of the JSON: null when the report has no plan, an
// object with only a message when the plan has no start, and otherwise the program with its
// arguments and directory.
std::string LinuxStart(const std::optional<HostStartPlan>& plan) {
    if (!plan) {
        return "null";
    }
    if (!plan->start) {
        return Object({Member("message", Text(plan->problem))});
    }
    std::vector<std::string> arguments;
    for (const std::string& argument : plan->start->arguments) {
        arguments.push_back(Text(argument));
    }
    return Object({Member("program", Text(plan->start->program)),
                   Member("arguments", Array(arguments)),
                   Member("directory", Text(plan->start->directory))});
}

}  // namespace

std::string FormatReportJson(const CheckReport& report) {
    std::vector<std::string> findings;
    for (const Finding& finding : report.findings) {
        // where and the worded message go in without Text, so they have to be UTF-8 already.
        findings.push_back(
            Object({Member("severity",
                           JsonString(finding.severity == Severity::Error ? "error" : "warning")),
                    Member("where", JsonString(finding.where)),
                    Member("message", JsonString(Worded(finding.message)))}));
    }
    std::vector<std::string> slots;
    for (const SlotReport& slot : report.slots) {
        slots.push_back(Object(
            {Member("slot", std::to_string(slot.slot)), Member("title", Text(slot.title)),
             Member("windows", Object({Member("file", Text(slot.windowsStart.file)),
                                       Member("directory", Text(slot.windowsStart.directory)),
                                       Member("parameters", Text(slot.windowsStart.parameters))})),
             Member("linux", LinuxStart(slot.linuxStart))}));
    }
    std::vector<std::string> members;
    // Without an image the member is left out altogether, not written as null.
    if (report.image) {
        members.push_back(Member(
            "image",
            Object({Member("file", Text(report.image->name)),
                    Member("windowsTree",
                           JsonString(report.image->windowsReadsJoliet ? "joliet" : "iso9660"))})));
    }
    members.push_back(Member("findings", ArrayOfLines(findings)));
    members.push_back(Member("slots", ArrayOfLines(slots)));
    return Object(members) + "\n";
}

}  // namespace pelldrake
