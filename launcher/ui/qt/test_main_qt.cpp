// The entry of the Qt backend's test programs: GoogleTest inside a QApplication, on the
// offscreen platform unless another one is asked for (QT_QPA_PLATFORM=xcb on Xvfb).
//
// Three options set up the desktop the tests meet:
//   --only-font=FAMILY  the desktop has no other font than FAMILY (a fontconfig configuration
//                       of this run's own, which hides every other installed font)
//   --scale=RATIO       the screen's device pixel ratio
//   --language=LANG     the desktop's language (LANGUAGE), its texts loaded as the launcher
//                       loads them; without it the tests meet English, whatever the machine's
//                       desktop speaks
//   --catalogues=A,B    the catalogues the program under test loads (default: the launcher's,
//                       pelldrake)
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "testing/scratch_folder.h"
#include "ui/qt/test_driver_qt.h"
#include "ui/qt/translations_qt.h"

namespace {

namespace fs = std::filesystem;

std::string onlyFontFamily;
std::string language;
QString catalogues = QStringLiteral("pelldrake");

// The system's configuration, less every font whose family is not family, as the file fonts.conf
// in folder.
fs::path WriteFontConfiguration(const fs::path& folder, const std::string& family) {
    const fs::path file = folder / "fonts.conf";
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>\n"
                           "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                           "  <selectfont>\n"
                           "    <rejectfont><pattern/></rejectfont>\n"
                           "    <acceptfont><pattern><patelt name=\"family\"><string>"
                        << family
                        << "</string></patelt></pattern></acceptfont>\n"
                           "  </selectfont>\n"
                           "</fontconfig>\n";
    return file;
}

// Takes this program's own options out of the arguments.
void TakeOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--only-font=", 0) == 0) {
            onlyFontFamily = argument.substr(12);
        } else if (argument.rfind("--language=", 0) == 0) {
            language = argument.substr(11);
            setenv("LANGUAGE", language.c_str(), 1);
        } else if (argument.rfind("--catalogues=", 0) == 0) {
            catalogues = QString::fromStdString(argument.substr(13));
        } else if (argument.rfind("--scale=", 0) == 0) {
            setenv("QT_SCALE_FACTOR", argument.substr(8).c_str(), 1);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

#if defined(__SANITIZE_ADDRESS__)
#define PELLDRAKE_LEAKS_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELLDRAKE_LEAKS_CHECKED 1
#endif
#endif

#ifdef PELLDRAKE_LEAKS_CHECKED
// Mesa's graphics drivers keep what they learn of the machine once per process in their own
// globals: on an AMD Zen processor that reports its L3 caches, a block of 128 bytes a cache,
// never freed. Qt's Wayland platform loads the driver through EGL and unloads it as the
// application ends, before LeakSanitizer looks; with the driver's globals gone, its blocks
// would be reported as leaks of ours. Kept loaded, they stay in reach, and every block that
// nothing points to is still reported.
void KeepGraphicsDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string name = info->dlpi_name;
            const std::string suffix = "_dri.so";
            if (name.size() > suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                static_cast<std::vector<std::string>*>(found)->push_back(name);
            }
            return 0;
        },
        &drivers);
    // Outside the iteration, which holds the loader's lock.
    for (const std::string& driver : drivers) {
        dlopen(driver.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}
#endif

}  // namespace

namespace pelldrake::ui::testing {

const std::string& OnlyFontFamily() {
    return onlyFontFamily;
}

const std::string& TestLanguage() {
    return language;
}

}  // namespace pelldrake::ui::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TakeOptions(argc, argv);
    // Also when CTest lists the tests, which it does without the tests' environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::optional<test_support::ScratchFolder> fontFolder;
    if (!onlyFontFamily.empty()) {
        fontFolder.emplace("pelldrake-fonts-");
        setenv("FONTCONFIG_FILE",
               WriteFontConfiguration(fontFolder->Root(), onlyFontFamily).c_str(), 1);
    }
    if (!language.empty()) {
        pelldrake::ui::qt::LoadTranslations(catalogues.split(u',', Qt::SkipEmptyParts));
    }
    QApplication application(argc, argv);
    pelldrake::ui::qt::InstallTranslations();
    QApplication::setQuitOnLastWindowClosed(false);
    pelldrake::ui::testing::WatchWindows();
    const int result = RUN_ALL_TESTS();
#ifdef PELLDRAKE_LEAKS_CHECKED
    // The tests have loaded whatever driver they need; the application's end would unload it.
    KeepGraphicsDriversLoaded();
#endif
    return result;
}
