// The Qt dialog as the Windows dialog manager would build and run it: the template's layout in
// pixels of the dialog font, its tab order, its keys, its texts and its system-menu entries.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <functional>
#include <vector>

#include "res/dialog_templates.h"
#include "res/resource.h"
#include "ui/qt/impl_qt.h"
#include "ui/tests/test_driver.h"

namespace pelldrake::ui::testing {
namespace {

// A dialog on a template of the program that records the commands it gets and runs a script
// once it is open.
class ScriptedDialog : public Dialog {
public:
    ScriptedDialog(int templateId, std::function<void(ScriptedDialog&)> script)
        : Dialog(templateId, nullptr), script(std::move(script)) {}

    std::vector<int> commands;
    std::vector<unsigned> sysCommands;

    int Run() {
        Post([this] { script(*this); });
        return DoModal();
    }

    QWidget* Window() const { return qt::WindowOf(*this); }

    QWidget* Control(int id) const {
        const Impl::Control* control = GetImpl().Find(id);
        return control != nullptr ? control->widget : nullptr;
    }

    void OnCommand(int id) override {
        commands.push_back(id);
        Dialog::OnCommand(id);
    }

    bool OnSysCommand(unsigned command) override {
        sysCommands.push_back(command);
        return Dialog::OnSysCommand(command);
    }

private:
    std::function<void(ScriptedDialog&)> script;
};

// A key pressed and released; repeated: as the keyboard's auto-repeat gives a key held down since
// before the window had the focus (after a game in DOSBox, say), each press and release marked so.
void SendKeyPress(QWidget* window, int key, bool repeated = false) {
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, repeated);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text, repeated);
    QApplication::sendEvent(target, &release);
}

TEST(QtDialog, BuildsTheTemplatesControlsInTabOrderAndAFixedSize) {
    const res::DialogTemplate* launcher = res::FindDialogTemplate(IDD_LAUNCHER);
    ASSERT_NE(launcher, nullptr);
    ScriptedDialog dialog(IDD_LAUNCHER, [&](ScriptedDialog& d) {
        EXPECT_EQ(d.Window()->minimumSize(), d.Window()->maximumSize()) << "fixed size";
        std::vector<QWidget*> tabStops;
        for (const res::ControlTemplate& control : launcher->controls) {
            EXPECT_EQ(IsItemVisible(d, control.id), control.visible) << control.id;
            EXPECT_EQ(ItemText(d, control.id), control.text) << control.id;
            if (control.tabStop) {
                tabStops.push_back(d.Control(control.id));
            }
        }
        // Tab walks the tab stops in template order, starting at the first.
        ASSERT_FALSE(tabStops.empty());
        EXPECT_EQ(d.Window()->focusWidget(), tabStops.front());
        for (std::size_t i = 0; i < tabStops.size(); ++i) {
            QWidget* next = tabStops[i]->nextInFocusChain();
            while (next->focusPolicy() != Qt::StrongFocus) {
                next = next->nextInFocusChain();
            }
            EXPECT_EQ(next, tabStops[(i + 1) % tabStops.size()]) << "after tab stop " << i;
        }
        EXPECT_EQ(Caption(d), launcher->caption);
        d.EndDialog(kIdCancel);
    });
    EXPECT_EQ(dialog.Run(), kIdCancel);
}

TEST(QtDialog, ShowsIniBytesAsWindows1252UnlessTheyAreUtf8AndReturnThemAsSet) {
    struct Case {
        std::string bytes;
        QString shown;
    };
    const Case cases[] = {
        {"Gr\xFC\xDF"
         "e",
         QString::fromUtf8("Grüße")},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         QString::fromUtf8("Grüße")},
        {"Caf\xE9 \x80", QString::fromUtf8("Café €")},
        {"Tom && Jerry", QStringLiteral("Tom && Jerry")},
    };
    ScriptedDialog dialog(IDD_LAUNCHER, [&](ScriptedDialog& d) {
        EXPECT_EQ(static_cast<QCheckBox*>(d.Control(IDC_CLOSE_ON_START))->text(),
                  QString::fromUtf8("Launcher beim Starten schließen"));
        for (const Case& c : cases) {
            d.SetItemText(IDC_TITLE1, c.bytes);
            d.SetCaption(c.bytes);
            EXPECT_EQ(static_cast<QGroupBox*>(d.Control(IDC_TITLE1))->title(), c.shown);
            EXPECT_EQ(d.Window()->windowTitle(), c.shown);
            EXPECT_EQ(ItemText(d, IDC_TITLE1), c.bytes);
            EXPECT_EQ(Caption(d), c.bytes);
        }
        d.EndDialog(kIdCancel);
    });
    dialog.Run();
}

constexpr int kStaysOpen = 42;

struct KeyCase {
    const char* name;
    int focusId;  // 0: the first tab stop
    int key;
    std::vector<int> commands;
    int result;
    bool repeated = false;
};

class DialogKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DialogKey, GivesTheCommandsOfTheWindowsDialogManager) {
    ScriptedDialog dialog(IDD_LAUNCHER, [](ScriptedDialog& d) {
        if (GetParam().focusId != 0) {
            d.Control(GetParam().focusId)->setFocus();
        }
        d.SetItemText(IDC_TITLE1, "still open");
        SendKeyPress(d.Window(), GetParam().key, GetParam().repeated);
        // A key that starts a game leaves the dialog open.
        if (GetParam().result == kStaysOpen) {
            d.EndDialog(kStaysOpen);
        }
    });
    EXPECT_EQ(dialog.Run(), GetParam().result);
    EXPECT_EQ(dialog.commands, GetParam().commands);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKey,
    ::testing::Values(
        KeyCase{"escape", 0, Qt::Key_Escape, {kIdCancel}, kIdCancel},
        KeyCase{"enter_on_the_first_start_button", 0, Qt::Key_Return, {IDC_START1}, kStaysOpen},
        KeyCase{"enter_on_the_manual_button", IDC_MANUAL, Qt::Key_Enter, {IDC_MANUAL}, kStaysOpen},
        // No default push button: Enter elsewhere is IDOK, which ends the dialog.
        KeyCase{"enter_on_the_check_box", IDC_CLOSE_ON_START, Qt::Key_Return, {kIdOk}, kIdOk},
        // A key held down since before: one key, one command, whichever key it is.
        KeyCase{"enter_held", 0, Qt::Key_Return, {}, kStaysOpen, true},
        KeyCase{"escape_held", 0, Qt::Key_Escape, {}, kStaysOpen, true},
        KeyCase{"space_held", 0, Qt::Key_Space, {}, kStaysOpen, true}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// X gives a held key's repeats as a release and a press at the same moment, and Qt marks them as
// a repeat only where it sees both together: the pair unmarked, then the key's real release later,
// gives no command either, whichever key it is.
TEST(QtDialog, AKeysRepeatUnmarkedByQtGivesNoCommand) {
    for (const int key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
        ScriptedDialog dialog(IDD_LAUNCHER, [key](ScriptedDialog& d) {
            QWidget* target = d.Window()->focusWidget();
            const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
            const struct {
                QEvent::Type type;
                unsigned long time;
            } events[] = {{QEvent::KeyRelease, 5000},
                          {QEvent::KeyPress, 5000},
                          {QEvent::KeyRelease, 5120}};
            for (const auto& sent : events) {
                QKeyEvent event(sent.type, key, Qt::NoModifier, text);
                event.setTimestamp(sent.time);
                QApplication::sendEvent(target, &event);
            }
            d.EndDialog(kStaysOpen);
        });
        EXPECT_EQ(dialog.Run(), kStaysOpen) << key;
        EXPECT_EQ(dialog.commands, std::vector<int>{}) << key;
    }
}

TEST(QtDialog, CloseBoxIsTheSystemMenusCloseAndEndsAsCancel) {
    ScriptedDialog dialog(IDD_LAUNCHER, [](ScriptedDialog& d) { d.Window()->close(); });
    EXPECT_EQ(dialog.Run(), kIdCancel);
    EXPECT_EQ(dialog.sysCommands, std::vector<unsigned>{0xF060});
    EXPECT_EQ(dialog.commands, std::vector<int>{kIdCancel});
}

TEST(QtDialog, OffersTheAppendedSystemMenuEntriesAsAContextMenu) {
    ScriptedDialog dialog(IDD_LAUNCHER, [](ScriptedDialog& d) {
        d.AppendSystemMenuSeparator();
        d.AppendSystemMenuItem(IDM_ABOUT, "&About Thornquill...");
        QStringList offered;
        Post([&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator()) {
                    offered.push_back(action->text());
                    menu->setActiveAction(action);
                }
            }
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(menu, &enter);
        });
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                d.Window()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(d.Window(), &click);
        EXPECT_EQ(offered, QStringList{QStringLiteral("&About Thornquill...")});
        EXPECT_EQ(d.sysCommands, std::vector<unsigned>{IDM_ABOUT});
        d.EndDialog(kIdCancel);
    });
    dialog.Run();
}

}  // namespace
}  // namespace pelldrake::ui::testing
