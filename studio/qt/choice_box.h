#pragma once

// A drop-down choice of the form, such as a slot's kind: it changes by the mouse wheel only while
// it has the focus, so that a wheel that scrolls the form past it changes nothing.

#include <QComboBox>

namespace pelldrake::studio {

class ChoiceBox : public QComboBox {
public:
    ChoiceBox();

protected:
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace pelldrake::studio
