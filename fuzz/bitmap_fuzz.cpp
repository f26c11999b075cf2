// The picture as the launcher and the check read it: the bitmap check never reads past the file,
// says the same through both of its entries and gives a header exactly for the files it accepts;
// the check's findings about the picture are few and agree with the bitmap check.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/compilation_check/check_picture.h"
#include "core/files/host_path.h"
#include "core/files/in_memory_files.h"
#include "core/picture/bitmap_file.h"
#include "core/text/text_encoding.h"
#include "fuzz_input.h"

namespace {

using pelldrake::Finding;
using pelldrake::Severity;

// The file's length written into its header where asked, so that mutations of the rest of a
// seed keep reaching the checks behind that one.
std::string WithFileSize(std::string bytes) {
    if (bytes.size() >= 6) {
        for (int i = 0; i < 4; ++i) {
            bytes[2 + i] = static_cast<char>(bytes.size() >> (8 * i) & 0xFF);
        }
    }
    return bytes;
}

std::string Describe(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& finding : findings) {
        text += (finding.severity == Severity::Error ? "error: " : "warning: ") + finding.where +
                ": " + Worded(finding.message) + "\n";
    }
    return text;
}

bool SameFindings(const std::vector<Finding>& a, const std::vector<Finding>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].severity != b[i].severity || a[i].where != b[i].where ||
            Worded(a[i].message) != Worded(b[i].message)) {
            return false;
        }
    }
    return true;
}

void CheckHeader(const std::string& bytes, bool wellFormed) {
    const std::optional<pelldrake::BitmapHeader> header = pelldrake::ReadBitmapHeader(bytes);
    FUZZ_CHECK(header.has_value() == wellFormed, "a header exactly for well-formed files");
    if (!header) {
        return;
    }
    const std::uint32_t size = header->headerSize;
    FUZZ_CHECK(size == 12 || size == 40 || size == 52 || size == 56 || size == 108 || size == 124,
               "info header of " + std::to_string(size) + " bytes");
    FUZZ_CHECK(
        header->width >= 1 && header->width <= 16384 && header->height >= 1 &&
            header->height <= 16384,
        "picture of " + std::to_string(header->width) + " x " + std::to_string(header->height));
}

void CheckFindings(const std::string& bytes, bool wellFormed, pelldrake::PixelSize frame) {
    pelldrake::InMemoryFiles files("/cd");
    files.AddFile("gameart.bmp", bytes);
    const std::vector<Finding> findings = pelldrake::CheckPicture(files, frame);
    const std::string described = Describe(findings);
    FUZZ_CHECK(findings.size() <= 2, described);
    for (const Finding& finding : findings) {
        FUZZ_CHECK(finding.where == "gameart.bmp", described);
        FUZZ_CHECK(!finding.message.IsEmpty() && pelldrake::IsValidUtf8(Worded(finding.message)), described);
    }
    const std::optional<pelldrake::BitmapHeader> header = pelldrake::ReadBitmapHeader(bytes);
    const bool shown = wellFormed && header->headerSize != 52 && header->headerSize != 56;
    if (!shown) {
        FUZZ_CHECK(findings.size() == 1 && findings[0].severity == Severity::Error, described);
    } else {
        for (const Finding& finding : findings) {
            FUZZ_CHECK(finding.severity == Severity::Warning, described);
        }
        if (header->width == frame.width && header->height == frame.height) {
            FUZZ_CHECK(findings.empty(), "a picture of its frame's size: " + described);
        }
    }

    // The same file under a name in another case, found as the launcher finds it.
    pelldrake::InMemoryFiles otherCase("/cd");
    otherCase.AddFile("GameArt.BMP", bytes);
    const pelldrake::CaseBlindFiles caseBlind(otherCase);
    FUZZ_CHECK(SameFindings(pelldrake::CheckPicture(caseBlind, frame), findings),
               "another case of the name changes the findings");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::uint8_t form = input.Byte();
    pelldrake::PixelSize frame;
    frame.width = static_cast<int>(input.IntegerIn(1, 1024));
    frame.height = static_cast<int>(input.IntegerIn(1, 1024));
    std::string bytes = input.Rest();
    if ((form & 1) != 0) {
        bytes = WithFileSize(bytes);
    }

    // A copy of exactly the file's length, so that the sanitizers see any read past its end
    // (a std::string has a terminator behind its bytes).
    const std::unique_ptr<unsigned char[]> exact(new unsigned char[bytes.size()]);
    std::memcpy(exact.get(), bytes.data(), bytes.size());
    const bool wellFormed = pelldrake::IsWellFormedBitmapFile(exact.get(), bytes.size());
    FUZZ_CHECK(wellFormed == pelldrake::IsWellFormedBitmapFile(bytes),
               "the two entries of the bitmap check disagree");
    CheckHeader(bytes, wellFormed);
    CheckFindings(bytes, wellFormed, frame);
    return 0;
}
