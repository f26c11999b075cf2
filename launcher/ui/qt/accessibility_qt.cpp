#include "ui/qt/accessibility_qt.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QWidget>

namespace pelldrake::ui::qt {

namespace {

constexpr const char* kPictureObjectName = "pelldrake-picture";

// Stands over the painted picture for accessibility tools alone: it paints nothing and takes no
// input, so the dialog's own painting shows through it.
class PictureStandIn : public QWidget {
public:
    explicit PictureStandIn(QWidget* parent) : QWidget(parent) {
        setObjectName(kPictureObjectName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
};

QAccessibleInterface* PictureAccessible(const QString& /*className*/, QObject* object) {
    if (object != nullptr && object->isWidgetType() &&
        object->objectName() == QLatin1String(kPictureObjectName)) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    }
    // Null leaves the object to the other factories, Qt's own among them.
    return nullptr;
}

}  // namespace

void DescribeByGroupBox(const Dialog::Impl& impl, const Dialog::Impl::Control& control) {
    const auto* box = qobject_cast<const QGroupBox*>(control.widget);
    if (box == nullptr) {
        return;
    }
    // The title as the box shows it, without the mnemonic's mark.
    QString title = box->title();
    // A doubled '&' is parked as \x01 while the single marks are removed: "A&&&B" becomes
    // "A\x01&B", then "A\x01B", then "A&B".
    title.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    title.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    for (const Dialog::Impl::Control& other : impl.controls) {
        // Both rectangles are in the shared parent window's coordinates; a button that sticks out
        // of the box is passed over.
        if (qobject_cast<QAbstractButton*>(other.widget) != nullptr &&
            box->geometry().contains(other.widget->geometry())) {
            other.widget->setAccessibleDescription(title);
        }
    }
}

void ShowPictureToAccessibility(QWidget& window, const QRect& rect, const QString& name) {
    // A static local is initialised once, so later calls do not install the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PictureAccessible);
        return true;
    }();
    (void)factoryInstalled;
    auto* picture = window.findChild<PictureStandIn*>(kPictureObjectName);
    if (picture == nullptr) {
        picture = new PictureStandIn(&window);
    }
    picture->setGeometry(rect);
    picture->setAccessibleName(name);
    picture->lower();
    picture->show();
}

}  // namespace pelldrake::ui::qt
