// Plyshift's block transform against the byte-at-a-time rule it must match exactly, in both
// modes and both pipelines, on memory streams: a reference and a target of the input's lengths
// and seeds, blocks small enough to reach every boundary (held or streamed reference, the block
// that also carries the sum, read-ahead), and difference files whose sum was damaged or cut.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_input.h"
#include "plyshift/per_byte_model.h"
#include "plyshift/transform.h"

namespace {

using plyshift::Mode;
using plyshift::Pipeline;
using plyshift::Status;
using plyshift::test::ModelResult;

// length bytes of a xorshift sequence started from seed; a narrow range makes runs of equal
// bytes and sums that wrap differently.
std::string Bytes(std::size_t length, std::uint32_t seed, std::uint8_t range) {
    std::uint32_t state = seed | 1;
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const std::uint32_t value = range == 0 ? state : state % (range + 1u);
        byte = static_cast<char>(value & 0xFF);
    }
    return bytes;
}

// A stream that reads bytes from memory: fmemopen where the C library has it, else a temporary
// file.
std::FILE* ReadStream(const std::string& bytes) {
#ifndef _WIN32
    if (!bytes.empty()) {
        // fmemopen reads from the caller's buffer, which must stay as long as the stream.
        return fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    }
#endif
    std::FILE* stream = std::tmpfile();
    FUZZ_CHECK(stream != nullptr, "no temporary file");
    FUZZ_CHECK(std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size(),
               "cannot write a temporary file");
    std::rewind(stream);
    return stream;
}

// A stream that collects what is written to it.
class WriteStream {
public:
    WriteStream() {
#ifndef _WIN32
        stream = open_memstream(&buffer, &size);
#else
        stream = std::tmpfile();
#endif
        FUZZ_CHECK(stream != nullptr, "no output stream");
    }
    WriteStream(const WriteStream&) = delete;
    WriteStream& operator=(const WriteStream&) = delete;
    ~WriteStream() {
        if (stream != nullptr) {
            std::fclose(stream);
        }
        std::free(buffer);
    }

    std::FILE* Stream() const {
        return stream;
    }

    // Everything written; the stream is closed.
    std::string Written() {
#ifndef _WIN32
        std::fclose(stream);
        stream = nullptr;
        return std::string(buffer, size);
#else
        std::string bytes;
        std::rewind(stream);
        char chunk[4096];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0) {
            bytes.append(chunk, got);
        }
        std::fclose(stream);
        stream = nullptr;
        return bytes;
#endif
    }

private:
    std::FILE* stream = nullptr;
    char* buffer = nullptr;
    std::size_t size = 0;
};

// A run as the program makes one: the reference summed, in Restore the stored sum checked, then
// the transform.
ModelResult Run(Mode mode, const std::string& reference, const std::string& input,
                std::size_t blockSize, Pipeline pipeline) {
    std::FILE* referenceStream = plyshift::Unbuffered(ReadStream(reference));
    std::FILE* inputStream = plyshift::Unbuffered(ReadStream(input));
    FUZZ_CHECK(referenceStream != nullptr && inputStream != nullptr, "no input streams");
    // The output keeps its stream buffer: glibc's memory streams fail without one.
    WriteStream output;
    plyshift::ReferenceSummary summary;
    Status status = plyshift::SummarizeReference(referenceStream, blockSize, &summary);
    if (status == Status::Done && mode == Mode::Restore) {
        status = plyshift::CheckStoredSum(inputStream, summary.sum);
    }
    if (status == Status::Done) {
        status = plyshift::Transform(mode, referenceStream, summary, inputStream, output.Stream(),
                                     blockSize, pipeline);
    }
    std::fclose(referenceStream);
    std::fclose(inputStream);
    return {status, output.Written()};
}

std::string Where(Mode mode, const std::string& reference, const std::string& input,
                  std::size_t blockSize, Pipeline pipeline) {
    return std::string(mode == Mode::Build ? "build" : "restore") + ", reference " +
           std::to_string(reference.size()) + ", input " + std::to_string(input.size()) +
           ", block " + std::to_string(blockSize) +
           (pipeline == Pipeline::InTurn ? ", in turn" : ", read-ahead");
}

ModelResult CheckAgainstModel(Mode mode, const std::string& reference, const std::string& input,
                              std::size_t blockSize, Pipeline pipeline) {
    const ModelResult fast = Run(mode, reference, input, blockSize, pipeline);
    const ModelResult model = plyshift::test::PerByteModel(mode, reference, input);
    const std::string where = Where(mode, reference, input, blockSize, pipeline);
    FUZZ_CHECK(fast.status == model.status,
               where + ": status " + std::to_string(static_cast<int>(fast.status)) +
                   ", the rule's " + std::to_string(static_cast<int>(model.status)));
    // A refused run writes nothing, as the rule does.
    FUZZ_CHECK(fast.output == model.output, where + ": the output differs from the rule's");
    return fast;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::FuzzInput input(data, size);
    const std::uint8_t setting = input.Byte();
    // Small blocks reach every boundary with a few hundred bytes; the default block only its
    // first one.
    const std::size_t blockSize = (setting & 1) != 0 ? plyshift::kDefaultBlockSize
                                                     : input.IntegerIn(plyshift::kSumSize + 1, 48);
    const std::size_t most =
        (setting & 1) != 0 ? 600 : 3 * plyshift::kHeldReferenceBlocks * blockSize;
    const std::size_t referenceLength = input.IntegerIn(0, most);
    const std::size_t targetLength = input.IntegerIn(0, most);
    const std::uint8_t range = input.Byte();
    const std::string reference = Bytes(referenceLength, input.Integer<std::uint32_t>(), range);
    const std::string target = Bytes(targetLength, input.Integer<std::uint32_t>(), range);
    const Pipeline pipeline = (setting & 2) != 0 ? Pipeline::ReadAhead : Pipeline::InTurn;

    const ModelResult built =
        CheckAgainstModel(Mode::Build, reference, target, blockSize, pipeline);
    if (built.status != Status::Done) {
        return 0;
    }
    FUZZ_CHECK(built.output.size() == target.size() + plyshift::kSumSize,
               "a difference file of " + std::to_string(built.output.size()) + " bytes");

    // The difference file as it is, or damaged: cut within its sum, a bit of its sum flipped, or
    // a byte of its data changed.
    std::string difference = built.output;
    switch (input.Byte() % 4) {
        case 1:
            difference.resize(input.IntegerIn(0, plyshift::kSumSize - 1));
            break;
        case 2:
            difference[input.IntegerIn(0, plyshift::kSumSize - 1)] ^=
                static_cast<char>(1 << input.IntegerIn(0, 7));
            break;
        case 3:
            if (difference.size() > plyshift::kSumSize) {
                difference[input.IntegerIn(plyshift::kSumSize, difference.size() - 1)] ^= 0x5A;
            }
            break;
        default:
            break;
    }
    const ModelResult restored =
        CheckAgainstModel(Mode::Restore, reference, difference, blockSize, pipeline);
    if (difference == built.output) {
        FUZZ_CHECK(restored.status == Status::Done && restored.output == target,
                   Where(Mode::Restore, reference, difference, blockSize, pipeline) +
                       ": the target does not come back");
    } else if (difference.size() < plyshift::kSumSize ||
               difference.compare(0, plyshift::kSumSize, built.output, 0, plyshift::kSumSize) !=
                   0) {
        FUZZ_CHECK(restored.status == Status::SumMismatch,
                   Where(Mode::Restore, reference, difference, blockSize, pipeline) +
                       ": a damaged sum was not refused");
    }
    return 0;
}
