// The Qt dialogs' one font and what it shows, whatever fonts the desktop has, and the picture at
// the screen's device pixel ratio. The rectangles themselves are the LauncherLayout cases',
// which every backend runs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QtMath>
#include <functional>
#include <string>

#include "bitmap_fixture.h"
#include "res/resource.h"
#include "ui/about_dialog.h"
#include "ui/launcher_dialog.h"
#include "ui/qt/impl_qt.h"
#include "ui/qt/test_driver_qt.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/tests/test_driver.h"

namespace pelldrake::ui::testing {
namespace {

constexpr int kLargestFontPixelSize = 11;  // 8 points at 96 DPI

// Opens a dialog of type D on its own and runs script inside it.
template <typename D>
void RunDialog(const std::function<void(Dialog&)>& script) {
    D dialog(nullptr);
    Post([&] {
        script(dialog);
        dialog.EndDialog(kIdCancel);
    });
    dialog.DoModal();
}

QWidget* WindowOf(Dialog& dialog) {
    return qt::WindowOf(dialog);
}

// Whether the widget shows all of its text in its rectangle: a check box's beside its box, a
// push button's inside the Windows focus rectangle, a static text's broken into lines at the
// control's width, as Qt lays it out.
bool ShowsWholeText(QWidget* widget) {
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        const QSize text = box->fontMetrics().size(Qt::TextShowMnemonic, box->text());
        const int beside = box->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                           box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        return beside + text.width() <= box->width() && text.height() <= box->height();
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        return text.width() <= button->width() - 8 && text.height() <= button->height() - 6;
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->pixmap().isNull()) {
        return label->heightForWidth(label->width()) <= label->height();
    }
    return true;
}

// The widgets whose text does not show whole.
std::string CutTexts(const Dialog& dialog) {
    std::string cut;
    for (const Dialog::Impl::Control& control : dialog.GetImpl().controls) {
        if (!control.widget->isHidden() && control.kind != res::ControlKind::GroupBox &&
            !ShowsWholeText(control.widget)) {
            cut += " " + std::to_string(control.id) + ":" + ItemText(dialog, control.id);
        }
    }
    return cut;
}

void ExpectOneFontThatFitsEveryFixedText(Dialog& dialog) {
    QWidget* window = WindowOf(dialog);
    const QFont font = window->font();
    if (!OnlyFontFamily().empty()) {
        EXPECT_EQ(QFontInfo(font).family().toStdString(), OnlyFontFamily());
    }
    ::testing::Test::RecordProperty("font", QFontInfo(font).family().toStdString() + " " +
                                                std::to_string(font.pixelSize()) + " px");
    EXPECT_LE(font.pixelSize(), kLargestFontPixelSize);
    for (const Dialog::Impl::Control& control : dialog.GetImpl().controls) {
        EXPECT_EQ(control.widget->font(), font) << control.id;
    }
    EXPECT_EQ(CutTexts(dialog), "");
    // Smaller only as far as needed: one pixel larger, some text would be cut.
    if (font.pixelSize() < kLargestFontPixelSize) {
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        window->setFont(larger);
        EXPECT_NE(CutTexts(dialog), "") << "the font is smaller than the texts need";
        window->setFont(font);
    }
}

TEST(QtDialogLook, LauncherHasOneFontOfAtMostEightPointsInWhichItsOwnTextsShowWhole) {
    Compilation compilation;
    compilation.WriteIni("[Launcher]\r\nName=Font\r\nNumButtons=7\r\n");
    RunDialog<LauncherDialog>(ExpectOneFontThatFitsEveryFixedText);
}

TEST(QtDialogLook, AboutBoxShowsItsWholeNotice) {
    RunDialog<AboutDialog>([](Dialog& about) {
        ASSERT_FALSE(ItemText(about, IDC_NOTICE).empty());
        ExpectOneFontThatFitsEveryFixedText(about);
    });
}

TEST(QtDialogLook, TitleLongerThanItsFrameIsCutOnItsLineAndDrawnOnTheFrameLine) {
    Compilation compilation;
    compilation.WriteIni(
        "[Launcher]\r\nName=Titles\r\nNumButtons=1\r\nGame1Name=A title far too long for "
        "its frame, which goes on and on and on\r\n");
    RunDialog<LauncherDialog>([](Dialog& dialog) {
        QWidget* box = dialog.GetImpl().Find(IDC_TITLE1)->widget;
        const QImage image = box->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        const int textHeight = box->fontMetrics().height();
        const int frameLine = textHeight / 2 - 1;
        const auto isText = [&](int x, int y) {
            return qGray(image.pixel(qRound(x * ratio), qRound(y * ratio))) < 80;
        };
        bool textAboveTheLine = false;
        bool textBelowTheLine = false;
        for (int x = 0; x < box->width(); ++x) {
            for (int y = 0; y < box->height(); ++y) {
                if (!isText(x, y)) {
                    continue;
                }
                EXPECT_LT(y, textHeight) << "text below the title's line at " << x << "," << y;
                EXPECT_GE(x, 7) << "text left of the title at " << y;
                EXPECT_LT(x, box->width() - 7) << "text right of the title's end at " << y;
                textAboveTheLine = textAboveTheLine || y < frameLine;
                textBelowTheLine = textBelowTheLine || y > frameLine;
            }
        }
        EXPECT_TRUE(textAboveTheLine && textBelowTheLine) << "the title sits on the frame line";
    });
}

// Text scaled up from logical pixels would fill every block of ratio x ratio device pixels with
// one colour; text drawn for the device has its own edges within them.
bool HasDetailFinerThanLogicalPixels(const QImage& image, int ratio) {
    for (int y = 0; y + ratio <= image.height(); y += ratio) {
        for (int x = 0; x + ratio <= image.width(); x += ratio) {
            for (int dy = 0; dy < ratio; ++dy) {
                for (int dx = 0; dx < ratio; ++dx) {
                    if (image.pixel(x + dx, y + dy) != image.pixel(x, y)) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

TEST(QtDialogLook, PictureIsDrawnOneToOneInLogicalPixelsAndTextForTheDevice) {
    constexpr unsigned kArt = 0xC81E28;
    constexpr unsigned kEdge = 0x1E28C8;
    Compilation compilation;
    compilation.WriteFile("gameart.bmp", EdgedBitmap(401, 473, kArt, kEdge));
    RunDialog<LauncherDialog>([&](Dialog& dialog) {
        ProcessEvents();
        const QImage image = WindowOf(dialog)->grab().toImage();
        const qreal ratio = image.devicePixelRatio();
        ::testing::Test::RecordProperty("device pixel ratio", std::to_string(ratio));
        EXPECT_EQ(image.width(), qRound(618 * ratio));
        EXPECT_EQ(image.height(), qRound(496 * ratio));
        const auto colour = [&](int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; };
        // The device pixel at the centre of a logical one.
        const auto device = [&](int logical) { return qFloor((logical + 0.5) * ratio); };
        // The frame is (207, 11) to (608, 484) in logical pixels: the picture's last column and
        // row are its last, and nothing of the picture lies beyond them.
        EXPECT_EQ(colour(device(207), device(11)), kArt);
        EXPECT_EQ(colour(device(606), device(482)), kArt);
        EXPECT_EQ(colour(device(607), device(300)), kEdge);
        EXPECT_EQ(colour(device(400), device(483)), kEdge);
        EXPECT_EQ(colour(qCeil(608 * ratio) - 1, qCeil(484 * ratio) - 1), kEdge);
        EXPECT_NE(colour(device(608), device(300)), kEdge);
        EXPECT_NE(colour(device(400), device(484)), kEdge);

        if (ratio >= 2) {
            // The check box's text, right of its box.
            QWidget* checkBox = dialog.GetImpl().Find(IDC_CLOSE_ON_START)->widget;
            const QRect text(30, 0, checkBox->width() - 30, checkBox->height());
            EXPECT_TRUE(
                HasDetailFinerThanLogicalPixels(checkBox->grab(text).toImage(), qRound(ratio)));
        }
    });
}

}  // namespace
}  // namespace pelldrake::ui::testing
