// The studio in the desktop's language: its own texts in English, or in German where the test
// program's desktop speaks German (--language=de), and so are Qt's own buttons and the launcher's
// messages it shows; the compilation's texts and the check's findings are the same in both.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "studio/qt/form_text.h"
#include "studio/tests/studio_test_support.h"
#include "ui/qt/test_driver_qt.h"
#include "ui/qt/translations_qt.h"

// A text in a failure as the user reads it.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace pelldrake::studio {
namespace {

namespace fs = std::filesystem;
using tests::Answer;
using tests::Answers;
using tests::StudioTest;
using tests::WriteFile;

class StudioLanguage : public StudioTest {};

// A text as the user reads it in each language.
struct Said {
    QString english;
    QString german;
};

QString InTestLanguage(const Said& said) {
    return ui::testing::TestLanguage() == "de" ? said.german : said.english;
}

QStringList InTestLanguage(const std::vector<Said>& said) {
    QStringList texts;
    for (const Said& one : said) {
        texts << InTestLanguage(one);
    }
    return texts;
}

QStringList ItemTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* item : menu.actions()) {
        if (!item->isSeparator()) {
            texts << item->text();
        }
    }
    return texts;
}

QMenu* Menu(QMainWindow& window, int index) {
    return window.menuBar()->actions().value(index)->menu();
}

// Each text's mnemonic, where it has one: no two in one menu or dialog may share theirs.
void ExpectDistinctMnemonics(const QStringList& texts) {
    QSet<QString> seen;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty()) {
            continue;
        }
        EXPECT_FALSE(seen.contains(key.toString())) << "mnemonic twice: " << text.toStdString();
        seen << key.toString();
    }
}

TEST_F(StudioLanguage, TheStartPageAndTheMenusSpeakTheDesktopsLanguage) {
    window.show();
    EXPECT_EQ(window.windowTitle(), InTestLanguage(Said{"no compilation - Pelldrake Studio",
                                                        "keine Sammlung - Pelldrake Studio"}));
    QStringList buttons;
    QStringList labels;
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isVisible()) {
            buttons << button->text();
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible()) {
            labels << label->text();
        }
    }
    EXPECT_EQ(buttons, InTestLanguage({{"&New compilation...", "&Neue Sammlung..."},
                                       {"&Open...", "\xC3\x96&ffnen..."}}));
    EXPECT_EQ(labels, InTestLanguage({{"Pelldrake Studio", "Pelldrake Studio"},
                                      {"Make a new compilation, or open one.",
                                       "Legen Sie eine neue Sammlung an, oder \xC3\xB6"
                                       "ffnen Sie eine."},
                                      {"&Recently opened:",
                                       "&Zuletzt ge\xC3\xB6"
                                       "ffnet:"}}));
    ExpectDistinctMnemonics(buttons + labels);
    const QListWidget* recent = nullptr;
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        if (list->accessibleName() == InTestLanguage(Said{"Recently opened compilations",
                                                          "Zuletzt ge\xC3\xB6"
                                                          "ffnete Sammlungen"})) {
            recent = list;
        }
    }
    ASSERT_NE(recent, nullptr) << "no list of recent compilations by its name";
    EXPECT_EQ(recent->item(0)->text(), InTestLanguage(Said{"None yet", "Noch keine"}));

    QStringList menus;
    for (const QAction* menu : window.menuBar()->actions()) {
        menus << menu->text();
    }
    EXPECT_EQ(menus, InTestLanguage({{"&File", "&Datei"}, {"&Edit", "&Bearbeiten"}}));
    ExpectDistinctMnemonics(menus);
    const QStringList file = ItemTexts(*Menu(window, 0));
    EXPECT_EQ(file, InTestLanguage({{"&New compilation...", "&Neue Sammlung..."},
                                    {"&Open...", "\xC3\x96&ffnen..."},
                                    {"Open &Recent",
                                     "&Zuletzt ge\xC3\xB6"
                                     "ffnet"},
                                    {"&Save", "&Speichern"},
                                    {"Save a &copy to...", "&Kopie speichern unter..."},
                                    {"Make &disc image...", "&Disc-Image erstellen..."},
                                    {"&Quit", "&Beenden"}}));
    ExpectDistinctMnemonics(file);

    // The edit menu names the edit to undo in the same language.
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    Click(InTestLanguage(Said{"Add a slot", "Platz hinzuf\xC3\xBCgen"}));
    const QStringList edit = ItemTexts(*Menu(window, 1));
    EXPECT_EQ(edit, InTestLanguage({{"&Undo Add a slot",
                                     "&R\xC3\xBC"
                                     "ckg\xC3\xA4ngig: Platz hinzuf\xC3\xBCgen"},
                                    {"&Redo", "&Wiederherstellen"},
                                    {"Convert to &Windows-1252", "In Windows-1252 &umwandeln"}}));
    ExpectDistinctMnemonics(edit);
}

// The quit prompt's own buttons, answered from the keyboard by their mnemonics: Cancel keeps the
// window and the change, Discard closes it.
TEST_F(StudioLanguage, TheQuitPromptIsAnsweredByItsMnemonics) {
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    Type(InTestLanguage(Said{"Compilation name", "Name der Sammlung"}), "Neu");
    const std::string before = Ini();
    for (const auto& [answer, closes] :
         {std::pair{QMessageBox::Cancel, false}, std::pair{QMessageBox::Discard, true}}) {
        QString text;
        QStringList buttons;
        QTimer::singleShot(50, [&, answer = answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            for (const QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            QApplication::setActiveWindow(box);
            QTest::keySequence(box, QKeySequence::mnemonic(box->button(answer)->text()));
            // Where the key was not taken, the test goes on and fails on what it sees.
            QTimer::singleShot(500, [box = QPointer<QMessageBox>(box)] {
                if (box != nullptr) {
                    box->close();
                }
            });
        });
        EXPECT_EQ(window.close(), closes) << buttons.join(", ").toStdString();
        EXPECT_EQ(text, InTestLanguage(Said{"The compilation has unsaved changes. Save them?",
                                            "Die Sammlung hat ungespeicherte \xC3\x84nderungen. "
                                            "Speichern?"}));
        buttons.sort();
        EXPECT_EQ(buttons, InTestLanguage({{"&Cancel", "&Abbrechen"},
                                           {"&Discard", "&Speichern"},
                                           {"&Save", "&Verwerfen"}}));
        ExpectDistinctMnemonics(buttons);
    }
    // Discarded: the file is as it was.
    EXPECT_EQ(Ini(), before);
}

// A question with Qt's own buttons, and a slot tried whose program is missing, told with the
// launcher's words.
TEST_F(StudioLanguage, QtsButtonsAndTheLaunchersMessagesSpeakItToo) {
    const fs::path empty = scratch.Root() / "leer";
    fs::create_directories(empty);
    {
        Answers answers({Answer::Button(QMessageBox::Cancel)});
        window.Files().OpenRecent(QString::fromStdString(empty.string()));
        ASSERT_EQ(answers.Answered(), 1);
        QStringList buttons = answers.Buttons()[0];
        for (QString& button : buttons) {
            button.remove('&');
        }
        buttons.sort();
        EXPECT_EQ(buttons,
                  InTestLanguage({{"Cancel", "Abbrechen"}, {"No", "Ja"}, {"Yes", "Nein"}}));
    }

    WriteFile(folder / "Pelldrake.ini",
              "[Launcher]\r\nName=Fehlt\r\nNumButtons=1\r\nGame1Name=Probe\r\nGame1Path=Spiel\r\n"
              "Game1Exe=fehlt.exe\r\n");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    window.show();
    Answers answers({Answer::Button(QMessageBox::Ok)}, Answers::Only::kMessageBoxes);
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->accessibleName() ==
            InTestLanguage(Said{"Try slot 1", "Platz 1 ausprobieren"})) {
            button->click();
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Answered() == 1; }, 10000));
    const QString file = QString::fromStdString((folder / "Spiel/fehlt.exe").string());
    EXPECT_EQ(answers.Text(),
              InTestLanguage(Said{"\"" + file + "\" was not found.",
                                  "\xE2\x80\x9E" + file + "\xE2\x80\x9C wurde nicht gefunden."}));
}

// What the rules say through the studio - the findings, the field they are on, the note on the
// file's encoding - in the studio's language, not only its own texts.
TEST_F(StudioLanguage, TheFindingsAndTheFormsNoticesSpeakItToo) {
    // UTF-8, and a slot without a title.
    WriteFile(folder / "Pelldrake.ini",
              "[Launcher]\r\nName=Kr\xC3\xB6te\r\nNumButtons=1\r\nGame1Path=Spiel\r\n"
              "Game1Exe=SPIEL.EXE\r\n");
    ASSERT_TRUE(window.Files().OpenFolder(QString::fromStdString(folder.string())));
    QStringList shown;
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        for (int i = 0; i < list->count(); ++i) {
            shown << list->item(i)->text();
        }
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        shown << label->text();
    }
    const QString all = shown.join('\n');
    for (const Said& said :
         {Said{"Error - Slot 1 title: The slot has no title: the player sees an empty frame",
               "Fehler - Titel von Platz 1: Der Platz hat keinen Titel: Der Spieler sieht einen "
               "leeren Rahmen"},
          Said{"Pelldrake.ini is written in UTF-8, but the launcher reads Windows-1252",
               "Pelldrake.ini ist in UTF-8 geschrieben, aber der Launcher liest Windows-1252"}}) {
        EXPECT_TRUE(all.contains(InTestLanguage(said)))
            << InTestLanguage(said).toStdString() << "\nin:\n"
            << all.toStdString();
    }
}

// Every text of the window of its own, walked widget by widget in a window made in English and one
// made in German: where the English one shows a text of the studio's, the German one shows
// another. What is the same in every language is left out: the compilation's own texts (the
// preview), the check's findings and field names, which are English for now, and names.
using Texts = std::vector<std::pair<std::string, QString>>;

void AddMenu(const QMenu& menu, Texts& texts) {
    for (const QAction* item : menu.actions()) {
        texts.emplace_back("menu item", item->text());
        if (item->menu() != nullptr) {
            AddMenu(*item->menu(), texts);
        }
    }
}

bool InPreview(const QWidget* widget, const QWidget& preview) {
    return widget != &preview && preview.isAncestorOf(widget);
}

Texts ShownTexts(StudioWindow& window) {
    Texts texts;
    for (const QAction* menu : window.menuBar()->actions()) {
        texts.emplace_back("menu", menu->text());
        AddMenu(*menu->menu(), texts);
    }
    const QWidget& preview = window.Preview();
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const std::string kind = widget->metaObject()->className();
        if (InPreview(widget, preview)) {
            // The launcher's dialog: only what the studio names in it is the studio's.
            if (qobject_cast<const QPushButton*>(widget) != nullptr) {
                texts.emplace_back(kind + " name in the preview", widget->accessibleName());
            }
            continue;
        }
        texts.emplace_back(kind + " name", widget->accessibleName());
        texts.emplace_back(kind + " tip", widget->toolTip());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts.emplace_back(kind, button->text());
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts.emplace_back(kind, label->text());
        } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts.emplace_back(kind, group->title());
        } else if (const auto* field = qobject_cast<const QLineEdit*>(widget)) {
            texts.emplace_back(kind + " placeholder", field->placeholderText());
        } else if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < box->count(); ++i) {
                texts.emplace_back(kind + " item", box->itemText(i));
            }
        }
    }
    return texts;
}

// The texts that are the same in every language: names, and what comes from the check.
bool SameInEveryLanguage(const QString& text, const StudioDocument& document) {
    static const QSet<QString> names = {"",       "Pelldrake Studio", "DOSBox", "\u2190",
                                        "\u2192", "\u2191",           "\u2193"};
    if (names.contains(text)) {
        return true;
    }
    for (int field = 0; field < kSlotFields; ++field) {
        if (text == QString::fromStdString(SlotFieldLabel(static_cast<SlotField>(field))) + ":") {
            return true;
        }
    }
    // A field's tool tip: the findings on it.
    QStringList findings;
    for (const Finding& finding : document.Report().findings) {
        findings << ShownMessage(finding.message);
    }
    for (const QString& line : text.split('\n')) {
        if (!findings.contains(line)) {
            return false;
        }
    }
    return true;
}

TEST_F(StudioTest, NoTextOfTheStudiosOwnStaysEnglishInGerman) {
    if (!ui::testing::TestLanguage().empty()) {
        GTEST_SKIP() << "made in English and in German by the test itself";
    }
    const QString folderName = QString::fromStdString(folder.string());
    ASSERT_TRUE(window.Files().OpenFolder(folderName));
    const Texts english = ShownTexts(window);

    QTranslator german;
    ASSERT_TRUE(german.load(QLocale(QLocale::German), "pelldrake-studio", "_",
                            ui::qt::TranslationsFolder()));
    QCoreApplication::installTranslator(&german);
    StudioDocument germanDocument;
    ASSERT_FALSE(germanDocument.Open(folderName).has_value());
    auto germanWindow = std::make_unique<StudioWindow>(germanDocument);
    const Texts translated = ShownTexts(*germanWindow);
    QCoreApplication::removeTranslator(&german);

    ASSERT_EQ(english.size(), translated.size());
    int compared = 0;
    for (std::size_t i = 0; i < english.size(); ++i) {
        EXPECT_EQ(english[i].first, translated[i].first);
        const bool studiosInPreview = english[i].second.startsWith("Try slot");
        if (SameInEveryLanguage(english[i].second, document) ||
            (english[i].first.find("in the preview") != std::string::npos && !studiosInPreview)) {
            continue;
        }
        ++compared;
        EXPECT_NE(translated[i].second, english[i].second)
            << english[i].first << " stays English: " << english[i].second.toStdString();
    }
    // The walk saw the window's texts, not a window without any.
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace pelldrake::studio
