#pragma once

// The volume descriptors of an ISO 9660 disc: 2048-byte sectors from sector 16 on, each saying
// what it is in its first bytes, until a terminator.

#include <cstddef>
#include <cstdint>
#include <string>

namespace pelldrake {

// The user bytes of one sector of a disc's data track.
constexpr std::size_t kDiscSectorBytes = 2048;
// Where the volume descriptors begin; what lies before belongs to whoever made the disc.
constexpr std::uint64_t kFirstVolumeDescriptorSector = 16;

enum class VolumeDescriptorKind {
    NotIso9660,  // no "CD001" where a descriptor stands: not an ISO 9660 volume
    Primary,     // the plain ISO 9660 tree
    Joliet,      // a supplementary descriptor with Joliet's UCS-2 escape: Windows' long names
    Terminator,  // the end of the descriptors
    Other,       // a boot record, a partition, a supplementary descriptor of another kind
};

// What the sector (its 2048 user bytes; fewer is no descriptor) describes.
VolumeDescriptorKind KindOfVolumeDescriptor(const std::string& sector);

// The volume label of a primary descriptor (bytes 40 to 71), without the spaces that pad it;
// "" for a sector too short to hold one.
std::string VolumeLabelOf(const std::string& primary);

// Where the root folder of a primary or Joliet descriptor's tree lies in the track's user bytes:
// its first byte and its size, as its directory record and the logical block size give them.
struct RootFolderPlace {
    std::uint64_t firstByte = 0;
    std::uint64_t bytes = 0;
};
RootFolderPlace RootFolderOf(const std::string& descriptor);

}  // namespace pelldrake
