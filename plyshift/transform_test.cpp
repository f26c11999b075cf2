/*
 * Checks the streaming transform against a simple per-byte model, on real files and with both
 * pipelines. TransformFiles writes a reference and an input, then takes the steps of a run in
 * order: sum the reference, check the stored sum in a restore, transform. The first status other
 * than Done ends the run. ExpectSameAsModel builds on it, comparing a difference file with the
 * model's and then restoring the target from it. The remaining cases cover refused sums, empty
 * references and failing reads and writes.
 */
#include "plyshift/transform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "plyshift/per_byte_model.h"
#include "plyshift/test_files.h"

namespace plyshift {
namespace {

using test::ModelResult;
using test::PerByteModel;

// Runs the streaming transform the way the program does, on files in a scratch directory.
class TransformFiles {
public:
    explicit TransformFiles(Pipeline pipeline) : pipeline(pipeline) {}

    // Turns the two contents into files and reads the output back only after RunOnFiles has closed
    // it, so that the comparison sees all the bytes written.
    ModelResult Run(Mode mode, const std::string& reference, const std::string& input,
                    std::size_t blockSize) {
        test::WriteFile(ReferencePath(), reference);
        test::WriteFile(InputPath(), input);
        // One TransformFiles serves many cases, so the last case's output is cleared away before
        // it could be taken for this one's.
        std::filesystem::remove(OutputPath());
        const Status status =
            RunOnFiles(mode, ReferencePath(), InputPath(), OutputPath(), blockSize);
        return {status, test::ReadFile(OutputPath())};
    }

    // Takes paths rather than contents, so that a test can pass a directory as an input or a
    // device as the output.
    Status RunOnFiles(Mode mode, const std::string& referencePath, const std::string& inputPath,
                      const std::string& outputPath, std::size_t blockSize) const {
        std::FILE* reference = Unbuffered(std::fopen(referencePath.c_str(), "rb"));
        std::FILE* input = Unbuffered(std::fopen(inputPath.c_str(), "rb"));
        // Opening for writing creates the file empty before any sum is checked, so a refused
        // restore still leaves an output, of no bytes.
        std::FILE* output = Unbuffered(std::fopen(outputPath.c_str(), "wb"));
        // EXPECT and not ASSERT, which GoogleTest allows only in functions returning void.
        EXPECT_TRUE(reference && input && output);
        if (!reference || !input || !output) {
            return Status::Done;
        }
        ReferenceSummary summary;
        Status status = SummarizeReference(reference, blockSize, &summary);
        // Has to come between the other two steps: it needs the sum just computed, and it moves
        // input past the stored sum to where Transform starts reading in a restore.
        if (status == Status::Done && mode == Mode::Restore) {
            status = CheckStoredSum(input, summary.sum);
        }
        if (status == Status::Done) {
            status = Transform(mode, reference, summary, input, output, blockSize, pipeline);
        }
        std::fclose(reference);
        std::fclose(input);
        std::fclose(output);
        return status;
    }

    std::string ReferencePath() const { return dir.Path("reference"); }
    std::string InputPath() const { return dir.Path("input"); }
    std::string OutputPath() const { return dir.Path("output"); }
    const test::ScratchDir& Dir() const { return dir; }

private:
    Pipeline pipeline;
    test::ScratchDir dir;
};

// Every case runs with the blocks filled and written in turn and with the next ones filled on a
// second thread meanwhile (where the build has threads), which must give the same results.
class BlockTransformTest : public ::testing::TestWithParam<Pipeline> {};

INSTANTIATE_TEST_SUITE_P(Pipelines, BlockTransformTest,
                         ::testing::Values(Pipeline::InTurn, Pipeline::ReadAhead));

// Returns void so that ASSERT can be used. A failed ASSERT leaves only this function, so the
// caller's loop goes on with its next sizes; where tells the failures apart.
void ExpectSameAsModel(TransformFiles& files, const std::string& reference,
                       const std::string& target, std::size_t blockSize) {
    const std::string where = "reference " + std::to_string(reference.size()) + ", target " +
                              std::to_string(target.size()) + ", block " +
                              std::to_string(blockSize);
    const ModelResult built = files.Run(Mode::Build, reference, target, blockSize);
    const ModelResult expected = PerByteModel(Mode::Build, reference, target);
    ASSERT_EQ(built.status, expected.status) << where;
    ASSERT_EQ(built.output, expected.output) << where;

    // The restore is fed what the build really wrote, so this also shows that the stored sum is
    // accepted for the same reference.
    const ModelResult restored = files.Run(Mode::Restore, reference, built.output, blockSize);
    ASSERT_EQ(restored.status, Status::Done) << where;
    ASSERT_EQ(restored.output, target) << where;
}

// Tiny blocks put every boundary within reach: references shorter than, equal to and longer
// than a block, on both sides of the held-in-memory limit, and targets ending just before, on
// and after a block or a reference boundary, or the end of a first block that also carries
// the sum.
TEST_P(BlockTransformTest, MatchesThePerByteRuleAtEveryBoundary) {
    TransformFiles files(GetParam());
    // With a sum of four bytes these are blocks of 5, 6, 8 and 13 bytes. The smallest leaves room
    // for one byte of data beside the sum in the first block.
    const std::size_t blockSizes[] = {kSumSize + 1, kSumSize + 2, 2 * kSumSize, 13};
    for (const std::size_t b : blockSizes) {
        const std::size_t held = kHeldReferenceBlocks * b;
        // For b = 5 the limit held is 20, so 19 and 20 are held in memory and 21 is the shortest
        // reference that is streamed. A set, because for small blocks some of the sizes coincide.
        const std::set<std::size_t> referenceSizes = {
            1, 2, b - 1, b, b + 1, 2 * b + 1, held - 1, held, held + 1, 2 * held + 3};
        // A target of b - kSumSize bytes exactly fills the first block of a difference file, and
        // one byte more starts a second. For b = 5 these are targets of 1 and 2 bytes.
        const std::set<std::size_t> targetSizes = {
            0,         1,    b - kSumSize, b - kSumSize + 1, b - 1,       b, b + 1, 3 * b,
            3 * b + 1, held, held + 1,     2 * held + b + 1, 5 * held + 2};
        for (const std::size_t referenceSize : referenceSizes) {
            for (const std::size_t targetSize : targetSizes) {
                ExpectSameAsModel(files, test::RandomBytes(referenceSize, 11),
                                  test::RandomBytes(targetSize, 12), b);
            }
        }
    }
}

TEST_P(BlockTransformTest, RandomSizesRoundTripAndMatchThePerByteRule) {
    TransformFiles files(GetParam());
    // The fixed seed gives the same sizes on each run, so a failing round can be repeated.
    std::mt19937 random(2024);
    for (int round = 0; round < 150; ++round) {
        // Blocks of 5 to 68 bytes, staying above kSumSize as the transform requires.
        const std::size_t blockSize = kSumSize + 1 + random() % 64;
        // From 1, as an empty reference is refused, up to twice the held limit, so that both held
        // and streamed references come up. For a block of 5 that is 1 to 40 bytes, with the limit
        // at 20. The target below may be empty.
        const std::size_t referenceSize = 1 + random() % (2 * kHeldReferenceBlocks * blockSize);
        const std::size_t targetSize = random() % (10 * blockSize);
        ExpectSameAsModel(files, test::RandomBytes(referenceSize, random()),
                          test::RandomBytes(targetSize, random()), blockSize);
    }
}

TEST_P(BlockTransformTest, DefaultBlocksAroundTheirBoundaries) {
    TransformFiles files(GetParam());
    const std::size_t block = kDefaultBlockSize;
    const std::size_t held = kHeldReferenceBlocks * block;
    struct Case {
        std::size_t referenceSize;
        std::size_t targetSize;
    };
    // The pair held and held + 1 gives the longest reference kept in memory and the shortest one
    // streamed, 1048576 and 1048577 bytes. The last case has a reference much longer than its
    // target.
    const Case cases[] = {
        {3, 2 * block + 1},   {block - 1, 2 * block + 5}, {block + 1, 3 * block - 1},
        {held, 2 * held + 1}, {held + 1, 2 * held - 1},   {2 * held + 7, block + 3},
    };
    for (const Case& c : cases) {
        ExpectSameAsModel(files, test::RandomBytes(c.referenceSize, 21),
                          test::RandomBytes(c.targetSize, 22), block);
    }
}

TEST_P(BlockTransformTest, RestoreRefusesAMissingOrDifferentSum) {
    TransformFiles files(GetParam());
    struct Case {
        std::string input;
        const char* why;
    };
    // The bytes of "abc" add up to 97 + 98 + 99 = 294, or 0x126, stored low byte first as 26 01 00
    // 00. The last case matches in three bytes, so it passes only if the fourth is compared too.
    const Case cases[] = {
        {"", "no sum at all"},
        {test::Hex("26 01 00"), "three bytes of the sum"},
        {test::Hex("27 01 00 00 20 20"), "another sum"},
        {test::Hex("26 01 00 01"), "a sum differing in its last byte"},
    };
    for (const Case& c : cases) {
        const ModelResult result = files.Run(Mode::Restore, "abc", c.input, 8);
        EXPECT_EQ(result.status, Status::SumMismatch) << c.why;
        EXPECT_EQ(result.output, "") << c.why;
    }
}

TEST_P(BlockTransformTest, EmptyReferenceIsReportedNotLoopedOn) {
    TransformFiles files(GetParam());
    for (const Mode mode : {Mode::Build, Mode::Restore}) {
        // Summing the reference already ends the run, before the input is read, so both modes
        // report the same status.
        const ModelResult result = files.Run(mode, "", "\0\0\0\0abc", 8);
        EXPECT_EQ(result.status, Status::EmptyReference);
    }
}

// A reference emptied after it was summed must end the run, for a reference held in memory
// (shorter than a block) and for one that is streamed (longer).
TEST_P(BlockTransformTest, ReferenceEmptiedWhileRunningIsUnreadable) {
    TransformFiles files(GetParam());
    for (const std::size_t referenceSize : {3u, 40u}) {
        test::WriteFile(files.ReferencePath(), test::RandomBytes(referenceSize, 3));
        test::WriteFile(files.InputPath(), test::RandomBytes(100, 4));
        // Opened here and not through RunOnFiles, because the file has to be emptied between the
        // summing and the transform.
        std::FILE* reference = std::fopen(files.ReferencePath().c_str(), "rb");
        std::FILE* input = std::fopen(files.InputPath().c_str(), "rb");
        std::FILE* output = std::fopen(files.OutputPath().c_str(), "wb");
        ASSERT_TRUE(reference && input && output);
        ReferenceSummary summary;
        ASSERT_EQ(SummarizeReference(reference, 16, &summary), Status::Done);
        // From here on summary promises bytes that the file no longer has, so a transform that
        // kept going back to the start for more would never finish.
        std::filesystem::resize_file(files.ReferencePath(), 0);
        EXPECT_EQ(Transform(Mode::Build, reference, summary, input, output, 16, GetParam()),
                  Status::ReferenceUnreadable)
            << referenceSize;
        std::fclose(reference);
        std::fclose(input);
        std::fclose(output);
    }
}

#ifndef _WIN32
// On POSIX a directory opens as a stream whose reads fail: a read error, not an end of file.
TEST_P(BlockTransformTest, ReadErrorsAreNotTheEndOfAFile) {
    TransformFiles files(GetParam());
    const std::string directory = files.Dir().Path("directory");
    std::filesystem::create_directory(directory);
    test::WriteFile(files.ReferencePath(), "abc");
    test::WriteFile(files.InputPath(), test::Hex("26 01 00 00 20 20"));
    struct Case {
        Mode mode;
        std::string reference;
        std::string input;
        Status expected;
    };
    // Each case stops at a different step: the first while the reference is summed, the second at
    // the transform's own read of input, the third while the stored sum is read.
    const Case cases[] = {
        {Mode::Build, directory, files.InputPath(), Status::ReferenceUnreadable},
        {Mode::Build, files.ReferencePath(), directory, Status::InputUnreadable},
        {Mode::Restore, files.ReferencePath(), directory, Status::InputUnreadable},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.RunOnFiles(c.mode, c.reference, c.input, files.OutputPath(), 8),
                  c.expected);
    }
}
#endif

#ifdef __linux__
// Writes of whole blocks bypass the stream's buffer, so a full disk shows at the write itself.
TEST_P(BlockTransformTest, FailedWriteIsReported) {
    TransformFiles files(GetParam());
    test::WriteFile(files.ReferencePath(), "abc");
    // Three full blocks of data and the sum need more than three blocks of output, so the write
    // fails while there is still input to handle, which ReadAhead must also end cleanly from.
    test::WriteFile(files.InputPath(), test::RandomBytes(3 * kDefaultBlockSize, 5));
    // On Linux /dev/full opens normally and refuses each write as if the disk were full.
    EXPECT_EQ(files.RunOnFiles(Mode::Build, files.ReferencePath(), files.InputPath(), "/dev/full",
                               kDefaultBlockSize),
              Status::OutputUnwritable);
}
#endif

}  // namespace
}  // namespace plyshift
