/*
 * Compares editing states by content, down from the document to its shared bytes, and numbers the
 * keys under which edits merge.
 */
#include "studio/model/document_state.h"

#include <utility>

namespace pelldrake::studio {

namespace {

// Buffers that are shared, or both null, compare equal without being read; null never equals a
// buffer, even an empty one.
bool SameBytes(const SharedBytes& a, const SharedBytes& b) {
    return a == b || (a && b && *a == *b);
}

}  // namespace

SharedBytes ShareBytes(std::string bytes) {
    return std::make_shared<const std::string>(std::move(bytes));
}

bool PictureEdit::operator==(const PictureEdit& other) const {
    return SameBytes(source, other.source) && mode == other.mode &&
           background == other.background && shiftX == other.shiftX && shiftY == other.shiftY;
}

bool DocumentState::operator==(const DocumentState& other) const {
    return SameBytes(ini, other.ini) && compilation == other.compilation &&
           picture == other.picture;
}

int MergeKeyOf(EditSource source, int index) {
    // Far enough apart that no two sources share a key, whatever their indexes.
    return static_cast<int>(source) * 100000 + index;
}

// Slot 2 gets 200000 + 2 * kSlotFields + field, so each field has its own key.
int SlotFieldMergeKey(int slot, SlotField field) {
    return MergeKeyOf(EditSource::kSlotField, slot * kSlotFields + static_cast<int>(field));
}

}  // namespace pelldrake::studio
