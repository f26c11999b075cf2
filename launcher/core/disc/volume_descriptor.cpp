/*
 * Reads single fields out of a raw ISO 9660 descriptor sector held in a string.
 * KindOfVolumeDescriptor tells what the sector is; the label and root folder readers check only
 * its length, so the caller has to choose a fitting descriptor first.
 */
#include "core/disc/volume_descriptor.h"

namespace pelldrake {

namespace {

constexpr std::size_t kLabelStart = 40;
constexpr std::size_t kLabelBytes = 32;
// Like its neighbours an offset into the sector, not the block size itself.
constexpr std::size_t kLogicalBlockSize = 128;
constexpr std::size_t kRootRecord = 156;

// Both-endian numbers are read in their little-endian half.
std::uint64_t LittleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    // Starts at the highest byte, so 00 08 gives 0x0800, or 2048. The cast keeps bytes from 0x80
    // up from being sign-extended. The caller ensures that the range lies inside bytes.
    for (std::size_t i = count; i-- > 0;) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

}  // namespace

VolumeDescriptorKind KindOfVolumeDescriptor(const std::string& sector) {
    // The length is tested first, as compare throws when it starts past the end and the escape
    // bytes are read unchecked.
    if (sector.size() < kDiscSectorBytes || sector.compare(1, 5, "CD001") != 0) {
        return VolumeDescriptorKind::NotIso9660;
    }
    switch (static_cast<unsigned char>(sector[0])) {
        case 1:
            return VolumeDescriptorKind::Primary;
        case 2: {
            // Joliet's escape sequences name UCS-2 at its three levels: "%/@", "%/C", "%/E".
            const bool ucs2 = sector[88] == '%' && sector[89] == '/' &&
                              (sector[90] == '@' || sector[90] == 'C' || sector[90] == 'E');
            return ucs2 ? VolumeDescriptorKind::Joliet : VolumeDescriptorKind::Other;
        }
        case 255:
            return VolumeDescriptorKind::Terminator;
        default:
            return VolumeDescriptorKind::Other;
    }
}

std::string VolumeLabelOf(const std::string& primary) {
    if (primary.size() < kLabelStart + kLabelBytes) {
        return std::string();
    }
    std::string label = primary.substr(kLabelStart, kLabelBytes);
    // Mastering tools pad with spaces; a label cut short by a NUL ends there too.
    const std::string::size_type nul = label.find('\0');
    // Cut at the NUL before trimming, so that spaces in front of it go too.
    if (nul != std::string::npos) {
        label.erase(nul);
    }
    while (!label.empty() && label.back() == ' ') {
        label.pop_back();
    }
    return label;
}

RootFolderPlace RootFolderOf(const std::string& descriptor) {
    if (descriptor.size() < kDiscSectorBytes) {
        return {};
    }
    const std::uint64_t blockSize = LittleEndian(descriptor, kLogicalBlockSize, 2);
    // In 64 bits the product of a 32-bit block number and a 16-bit block size cannot overflow.
    return {LittleEndian(descriptor, kRootRecord + 2, 4) * blockSize,
            LittleEndian(descriptor, kRootRecord + 10, 4)};
}

}  // namespace pelldrake
