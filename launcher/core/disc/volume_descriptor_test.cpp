/*
 * Builds artificial 2048-byte descriptors and checks what the readers make of them. Descriptor
 * supplies a zeroed sector with type and identifier, and WithBytes lays further fields over it at
 * their offsets, so each case states only the bytes that matter to it.
 */
#include "core/disc/volume_descriptor.h"

#include <gtest/gtest.h>

namespace pelldrake {
namespace {

std::string Descriptor(unsigned char type, const std::string& id = "CD001") {
    std::string sector(kDiscSectorBytes, '\0');
    sector[0] = static_cast<char>(type);
    sector.replace(1, id.size(), id);
    // The descriptor version, which is 1 in the standard; the readers under test do not look at
    // it.
    sector[6] = 1;
    return sector;
}

// Replaces as many bytes as it inserts, so the sector keeps its length and later offsets stay
// valid. Bytes containing NULs must come as a string with an explicit length.
std::string WithBytes(std::string sector, std::size_t at, const std::string& bytes) {
    return sector.replace(at, bytes.size(), bytes);
}

TEST(VolumeDescriptor, TellsEachKindByItsTypeAndJolietByItsEscape) {
    const struct {
        std::string sector;
        VolumeDescriptorKind kind;
    } cases[] = {
        {Descriptor(1), VolumeDescriptorKind::Primary},
        {WithBytes(Descriptor(2), 88, "%/@"), VolumeDescriptorKind::Joliet},
        {WithBytes(Descriptor(2), 88, "%/C"), VolumeDescriptorKind::Joliet},
        {WithBytes(Descriptor(2), 88, "%/E"), VolumeDescriptorKind::Joliet},
        {WithBytes(Descriptor(2), 88, "%/F"), VolumeDescriptorKind::Other},
        {Descriptor(2), VolumeDescriptorKind::Other},
        {Descriptor(0), VolumeDescriptorKind::Other},
        {Descriptor(255), VolumeDescriptorKind::Terminator},
        {Descriptor(1, "CD002"), VolumeDescriptorKind::NotIso9660},
        {Descriptor(1, "cd001"), VolumeDescriptorKind::NotIso9660},
        {Descriptor(1).substr(0, kDiscSectorBytes - 1), VolumeDescriptorKind::NotIso9660},
        {std::string(), VolumeDescriptorKind::NotIso9660},
        {std::string(kDiscSectorBytes, '\0'), VolumeDescriptorKind::NotIso9660},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindOfVolumeDescriptor(c.sector), c.kind)
            << static_cast<int>(static_cast<unsigned char>(c.sector.empty() ? 0 : c.sector[0]));
    }
}

TEST(VolumeDescriptor, LabelIsBytes40To71WithoutItsPadding) {
    const struct {
        std::string bytes;
        std::string label;
    } cases[] = {
        {"PELLDRAKE_1" + std::string(21, ' '), "PELLDRAKE_1"},
        {std::string(32, 'X'), std::string(32, 'X')},
        {"TWO WORDS" + std::string(23, ' '), "TWO WORDS"},
        {std::string(32, ' '), ""},
        {std::string("CUT\0SHORT", 9) + std::string(23, ' '), "CUT"},
    };
    // Filling the bytes on both sides of the label makes a start or length that is off by one show
    // up in the result.
    for (const auto& c : cases) {
        // The system identifier before it and the unused bytes after it are not the label.
        std::string sector = WithBytes(Descriptor(1), 8, std::string(32, 'S'));
        sector = WithBytes(WithBytes(sector, 40, c.bytes), 72, "NOT");
        EXPECT_EQ(VolumeLabelOf(sector), c.label);
    }
    // The label field ends with byte 71, so 72 bytes are the least that can hold it.
    EXPECT_EQ(VolumeLabelOf(std::string(71, 'x')), "");
}

TEST(VolumeDescriptor, RootFolderIsWhereItsRecordAndTheBlockSizeSay) {
    // Both-endian fields: the little-endian half counts, the big-endian one is only a copy.
    std::string sector = WithBytes(Descriptor(1), 128, std::string("\x00\x08\x08\x00", 4));
    // Block 0x12 is 18, and 18 blocks of 2048 bytes start at byte 36864. The 0x99 in the
    // big-endian half would change the number if that half were read.
    sector = WithBytes(sector, 156 + 2, std::string("\x12\x00\x00\x00\x00\x00\x00\x99", 8));
    sector = WithBytes(sector, 156 + 10, std::string("\x00\x08\x01\x00\x00\x01\x08\x77", 8));
    const RootFolderPlace root = RootFolderOf(sector);
    EXPECT_EQ(root.firstByte, 18u * 2048);
    EXPECT_EQ(root.bytes, 0x10800u);

    // Only the little-endian half is replaced. Its high bytes would give a wrong size if they were
    // taken as signed.
    const RootFolderPlace huge =
        RootFolderOf(WithBytes(sector, 156 + 10, std::string("\xF2\xFF\xFF\xFF", 4)));
    EXPECT_EQ(huge.bytes, 0xFFFFFFF2u);
    EXPECT_EQ(RootFolderOf("short").bytes, 0u);
}

}  // namespace
}  // namespace pelldrake
