#include "ui/qt/dialog_controls_qt.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "core/text_encoding.h"
#include "ui/control_text.h"
#include "ui/dialog_units.h"
#include "ui/qt/resources_qt.h"
#include "ui/qt/texts_qt.h"

namespace pelldrake::ui::qt {

namespace {

bool IsButton(res::ControlKind kind) {
    return kind == res::ControlKind::PushButton || kind == res::ControlKind::DefPushButton;
}

QWidget* CreateControl(const res::ControlTemplate& control, QWidget* window) {
    switch (control.kind) {
        case res::ControlKind::PushButton:
        case res::ControlKind::DefPushButton: {
            auto* button = new QPushButton(window);
            // Enter is the dialog's, as on Windows; only the template's default button is
            // shown as the default.
            button->setAutoDefault(false);
            button->setDefault(control.kind == res::ControlKind::DefPushButton);
            return button;
        }
        case res::ControlKind::AutoCheckBox:
            return new QCheckBox(window);
        case res::ControlKind::GroupBox: {
            auto* box = new QGroupBox(window);
            // A group box is only a frame: clicks go to whatever lies beneath, as on Windows.
            box->setAttribute(Qt::WA_TransparentForMouseEvents);
            return box;
        }
        case res::ControlKind::StaticText: {
            auto* label = new QLabel(window);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            return label;
        }
        case res::ControlKind::StaticBitmap: {
            auto* label = new QLabel(window);
            label->setPixmap(QPixmap::fromImage(LoadResourceImage(control.imageId)));
            return label;
        }
    }
    return new QWidget(window);
}

Qt::FocusPolicy FocusPolicy(const res::ControlTemplate& control) {
    if (control.tabStop) {
        return Qt::StrongFocus;
    }
    const bool clickable = IsButton(control.kind) || control.kind == res::ControlKind::AutoCheckBox;
    return clickable ? Qt::ClickFocus : Qt::NoFocus;
}

}  // namespace

// "MS Shell Dlg" is Windows' name for its dialog font, Tahoma, whose widths are close to those
// of Arial; where none of these is installed, the desktop's sans serif font stands in, and the
// dialog grows with its wider letters.
QFont DialogFont(const res::DialogTemplate& dialogTemplate) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg"),
                                   {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Arimo"), QStringLiteral("Arial")});
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromLatin1(dialogTemplate.fontName), dialogTemplate.fontPointSize);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void BuildControls(Dialog& dialog, const res::DialogTemplate& dialogTemplate, QWidget* window) {
    const QFontMetrics metrics(window->font());
    const BaseUnits units = BaseUnitsFromFont(
        metrics.horizontalAdvance(QString::fromLatin1(kAverageWidthSample)), metrics.height());

    Dialog::Impl& impl = dialog.GetImpl();
    QWidget* previousTabStop = nullptr;
    for (const res::ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, window);
        const Rect rect =
            DialogUnitsToPixels(control.x, control.y, control.width, control.height, units);
        if (control.kind == res::ControlKind::StaticBitmap) {
            // SS_BITMAP: the control takes the picture's size at the template's position.
            widget->setGeometry(rect.left, rect.top, widget->sizeHint().width(),
                                widget->sizeHint().height());
        } else {
            widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
        }
        widget->setFocusPolicy(FocusPolicy(control));
        if (!control.visible) {
            widget->hide();
        }
        if (control.tabStop) {
            if (previousTabStop != nullptr) {
                QWidget::setTabOrder(previousTabStop, widget);
            }
            previousTabStop = widget;
        }
        impl.controls.push_back(
            Dialog::Impl::Control{control.id, control.kind, control.noPrefix, widget});
        ApplyText(impl.controls.back(), control.text);
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const int id = control.id;
            QObject::connect(button, &QAbstractButton::clicked, window,
                             [&dialog, id] { dialog.OnCommand(id); });
        }
    }
    // On Windows the first control of a template lies on top of the later ones.
    for (auto it = impl.controls.rbegin(); it != impl.controls.rend(); ++it) {
        it->widget->raise();
    }

    const Rect client =
        DialogUnitsToPixels(0, 0, dialogTemplate.width, dialogTemplate.height, units);
    window->setFixedSize(client.Width(), client.Height());
}

void ApplyText(const Dialog::Impl::Control& control, const std::string& text) {
    SetTextBytes(*control.widget, text);
    const QString shown = ShownText(text);
    if (auto* button = qobject_cast<QAbstractButton*>(control.widget)) {
        // '&' marks the mnemonic and "&&" is one '&', as on Windows.
        button->setText(shown);
    } else if (auto* box = qobject_cast<QGroupBox*>(control.widget)) {
        box->setTitle(shown);
    } else if (auto* label = qobject_cast<QLabel*>(control.widget)) {
        if (control.kind == res::ControlKind::StaticText) {
            label->setText(
                QString::fromStdString(StaticControlText(DisplayText(text), control.noPrefix)));
        }
    }
}

QWidget* FirstTabStop(const Dialog::Impl& impl) {
    for (const Dialog::Impl::Control& control : impl.controls) {
        if (control.widget->focusPolicy() == Qt::StrongFocus && control.widget->isVisible() &&
            control.widget->isEnabled()) {
            return control.widget;
        }
    }
    return nullptr;
}

}  // namespace pelldrake::ui::qt
