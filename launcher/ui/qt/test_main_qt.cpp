// The entry of the Qt backend's test programs: GoogleTest inside a QApplication, on the
// offscreen platform unless another one is asked for (QT_QPA_PLATFORM=xcb on Xvfb).
//
// Two options set up the desktop the tests meet:
//   --only-font=FAMILY  the desktop has no other font than FAMILY (a fontconfig configuration
//                       of this run's own, which hides every other installed font)
//   --scale=RATIO       the screen's device pixel ratio
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "ui/qt/test_driver_qt.h"

namespace {

namespace fs = std::filesystem;

std::string onlyFontFamily;

// The system's configuration, less every font whose family is not family.
fs::path WriteFontConfiguration(const std::string& family) {
    const fs::path folder = fs::temp_directory_path() /
                            ("pelldrake-fonts-" + std::to_string(static_cast<long>(getpid())));
    fs::create_directories(folder);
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
    return folder;
}

// Takes this program's own options out of the arguments.
void TakeOptions(int& argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind("--only-font=", 0) == 0) {
            onlyFontFamily = argument.substr(12);
        } else if (argument.rfind("--scale=", 0) == 0) {
            setenv("QT_SCALE_FACTOR", argument.substr(8).c_str(), 1);
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
}

}  // namespace

namespace pelldrake::ui::testing {

const std::string& OnlyFontFamily() {
    return onlyFontFamily;
}

}  // namespace pelldrake::ui::testing

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    TakeOptions(argc, argv);
    // Also when CTest lists the tests, which it does without the tests' environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    fs::path fontFolder;
    if (!onlyFontFamily.empty()) {
        fontFolder = WriteFontConfiguration(onlyFontFamily);
        setenv("FONTCONFIG_FILE", (fontFolder / "fonts.conf").c_str(), 1);
    }
    int status = 0;
    {
        QApplication application(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        pelldrake::ui::testing::WatchWindows();
        status = RUN_ALL_TESTS();
    }
    if (!fontFolder.empty()) {
        std::error_code ignored;
        fs::remove_all(fontFolder, ignored);
    }
    return status;
}
