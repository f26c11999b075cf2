// What a screen reader learns of the launcher through Qt's accessibility interface, which the
// AT-SPI bridge hands on to Orca.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "res/resource.h"
#include "ui/launcher_dialog.h"
#include "ui/qt/impl_qt.h"
#include "ui/tests/compilation_fixture.h"
#include "ui/tests/test_driver.h"

namespace pelldrake::ui::testing {
namespace {

// DoModal returns only once the dialog has ended, so the script is posted before it, with
// EndDialog right behind. Capturing by reference holds because dialog and script both outlive
// DoModal.
void RunLauncherDialog(const std::function<void(Dialog&)>& script) {
    LauncherDialog dialog(nullptr);
    Post([&] {
        script(dialog);
        dialog.EndDialog(kIdCancel);
    });
    dialog.DoModal();
}

// The result of Find is used unchecked, so id must belong to a control of this dialog.
QAccessibleInterface* AccessibleOf(Dialog& dialog, int id) {
    return QAccessible::queryAccessibleInterface(dialog.GetImpl().Find(id)->widget);
}

// The children of the dialog's window that accessibility tools are shown, with their roles.
std::vector<QAccessibleInterface*> ShownChildren(Dialog& dialog) {
    std::vector<QAccessibleInterface*> shown;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(qt::WindowOf(dialog));
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        // A hidden control still has an interface, marked invisible, so the state decides and not
        // mere presence.
        if (child != nullptr && !child->state().invisible) {
            shown.push_back(child);
        }
    }
    return shown;
}

TEST(LauncherAccessibility, EachStartButtonIsDescribedByItsGamesTitle) {
    Compilation compilation;
    compilation.WriteIni(
        "[Launcher]\r\nName=Thornquill Klassiker\r\nNumButtons=2\r\nGame1Name=Kr\xF6te im "
        "Nebel\r\nGame2Name=Sternen&&f\xE4nger\r\nGame3Name=Hidden\r\n");
    RunLauncherDialog([](Dialog& dialog) {
        struct Case {
            int id;
            const char* description;
        };
        // The ini's byte F6 is expected back as UTF-8 C3 B6, and the "&&" in the second title as
        // the single '&' that DescribeByGroupBox leaves.
        const Case cases[] = {{IDC_START1, "Kr\xC3\xB6te im Nebel"},
                              {IDC_START2, "Sternen&f\xC3\xA4nger"}};
        for (const Case& c : cases) {
            QAccessibleInterface* start = AccessibleOf(dialog, c.id);
            // Both buttons bear the same name, so only the description tells a listener which game
            // each one starts.
            EXPECT_EQ(start->text(QAccessible::Name).toStdString(), "Starten");
            EXPECT_EQ(start->text(QAccessible::Description).toStdString(), c.description);
            EXPECT_FALSE(start->state().invisible);
        }
        // Game3Name is set but NumButtons is 2, so a title alone must not bring up a button. The
        // loop needs the identifiers from IDC_START3 to IDC_START7 to be consecutive.
        for (int id = IDC_START3; id <= IDC_START7; ++id) {
            EXPECT_TRUE(AccessibleOf(dialog, id)->state().invisible) << id;
        }
    });
}

TEST(LauncherAccessibility, ThePictureIsAGraphicNamedAfterTheCompilation) {
    Compilation compilation;
    compilation.WriteIni("[Launcher]\r\nName=Thornquill Klassiker-Sammlung\r\nNumButtons=1\r\n");
    RunLauncherDialog([](Dialog& dialog) {
        std::vector<std::string> graphics;
        for (QAccessibleInterface* child : ShownChildren(dialog)) {
            if (child->role() == QAccessible::Graphic) {
                graphics.push_back(child->text(QAccessible::Name).toStdString());
                // Picture and frame are both children of the window, so their geometries compare
                // directly. An interface without an object yields an empty rectangle, which fails
                // the comparison instead of dereferencing null.
                const QRect frame = dialog.GetImpl().Find(IDC_ART_FRAME)->widget->geometry();
                EXPECT_EQ(child->object() != nullptr
                              ? static_cast<QWidget*>(child->object())->geometry()
                              : QRect(),
                          frame);
            }
        }
        // Comparing the whole list also catches a missing graphic, for which the loop would check
        // nothing, and a second one.
        EXPECT_EQ(graphics, std::vector<std::string>{"Thornquill Klassiker-Sammlung"});
    });
}

}  // namespace
}  // namespace pelldrake::ui::testing
