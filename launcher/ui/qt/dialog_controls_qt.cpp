#include "ui/qt/dialog_controls_qt.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyleOption>

#include "core/text/text_encoding.h"
#include "ui/control_text.h"
#include "ui/dialog_font.h"
#include "ui/dialog_keys.h"
#include "ui/dialog_rect.h"
#include "ui/qt/dialog_style_qt.h"
#include "ui/qt/resources_qt.h"
#include "ui/qt/texts_qt.h"

namespace pelldrake::ui::qt {

namespace {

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
    const bool clickable =
        IsPushButton(control.kind) || control.kind == res::ControlKind::AutoCheckBox;
    return clickable ? Qt::ClickFocus : Qt::NoFocus;
}

bool Fits(const QSize& needed, const QRect& room) {
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// Whether the control's text shows whole in the font: measured against the room the style
// leaves the text in the control's rectangle, as it draws it there.
bool TextFits(const Dialog::Impl::Control& control, const QFont& font) {
    QWidget* widget = control.widget;
    const QFontMetrics metrics(font);
    const int oneLine = Qt::TextSingleLine | Qt::TextShowMnemonic;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.fontMetrics = metrics;
        option.text = button->text();
        const bool checkBox = qobject_cast<QCheckBox*>(button) != nullptr;
        const QRect room = widget->style()->subElementRect(
            checkBox ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
            button);
        return Fits(metrics.size(oneLine, option.text), room);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // Broken into lines at the control's width, as a static text control breaks it.
        const QRect room = label->contentsRect();
        const QRect needed = metrics.boundingRect(
            room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
        return Fits(needed.size(), room);
    }
    return true;
}

}  // namespace

// "MS Shell Dlg" is Windows' name for its dialog font, Tahoma, whose widths are close to those
// of Arial; where none of these is installed, the desktop's sans serif font stands in. Its size
// is set in pixels, as the layout is: the dialog is measured on Windows' 96 DPI screen, whatever
// resolution the desktop gives its fonts, and grows as a whole with the device pixel ratio.
QFont DialogFont(const res::DialogTemplate& dialogTemplate) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Shell Dlg"),
                                   {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                                    QStringLiteral("Arimo"), QStringLiteral("Arial")});
        return true;
    }();
    (void)substituted;
    QFont font(QString::fromLatin1(dialogTemplate.fontName));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(DialogFontPixelSize(dialogTemplate.fontPointSize));
    return font;
}

void BuildControls(Dialog& dialog, const res::DialogTemplate& dialogTemplate, QWidget* window) {
    // The Windows layout in logical pixels. On a denser screen Qt scales the whole window by the
    // device pixel ratio: integer logical rectangles, each edge at the device pixel nearest its
    // logical position times the ratio, so neighbouring controls never overlap or part.
    const BaseUnits units = kStandardDialogFontUnits;
    Dialog::Impl& impl = dialog.GetImpl();
    QWidget* previousTabStop = nullptr;
    for (const res::ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = CreateControl(control, window);
        widget->setStyle(TheDialogStyle());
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

void FitDialogFont(const Dialog::Impl& impl, QWidget* window) {
    QFont font = window->font();
    const auto everyTextFits = [&](int pixelSize) {
        font.setPixelSize(pixelSize);
        for (const Dialog::Impl::Control& control : impl.controls) {
            const bool shown = !control.widget->isHidden();
            if (shown && TextMustShowWhole(control.kind) && !TextFits(control, font)) {
                return false;
            }
        }
        return true;
    };
    font.setPixelSize(
        FittingFontPixelSize(font.pixelSize(), kSmallestDialogFontPixelSize, everyTextFits));
    window->setFont(font);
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
        // Not hidden rather than visible: a dialog inside a window not yet shown has one too.
        if (control.widget->focusPolicy() == Qt::StrongFocus && !control.widget->isHidden() &&
            control.widget->isEnabled()) {
            return control.widget;
        }
    }
    return nullptr;
}

}  // namespace pelldrake::ui::qt
