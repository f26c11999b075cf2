#include "core/disc/volume_descriptor.h"

namespace pelldrake {

namespace {

constexpr std::size_t kLabelStart = 40;
constexpr std::size_t kLabelBytes = 32;

}  // namespace

VolumeDescriptorKind KindOfVolumeDescriptor(const std::string& sector) {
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
    if (nul != std::string::npos) {
        label.erase(nul);
    }
    while (!label.empty() && label.back() == ' ') {
        label.pop_back();
    }
    return label;
}

}  // namespace pelldrake
