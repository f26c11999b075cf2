#include "studio/qt/choice_box.h"

#include <QWheelEvent>

namespace pelldrake::studio {

ChoiceBox::ChoiceBox() {
    // The wheel must not give it the focus either, or the next turn would change it.
    setFocusPolicy(Qt::StrongFocus);
}

void ChoiceBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) {
        QComboBox::wheelEvent(event);
    } else {
        // Left to the scroll area around the form.
        event->ignore();
    }
}

}  // namespace pelldrake::studio
