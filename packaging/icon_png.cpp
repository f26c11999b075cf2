// Writes an icon as a PNG file, for the desktop's icon theme: icon_png [--studio] ICO PNG writes
// the launcher's icon in ICO, or with --studio the studio's icon drawn over it.
#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <cstring>

#ifdef PELLDRAKE_STUDIO_ICON
#include "studio/icon/studio_icon.h"
#endif

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const bool studio = argc == 4 && std::strcmp(argv[1], "--studio") == 0;
    if (argc != 3 && !studio) {
        std::fprintf(stderr, "Usage: icon_png [--studio] ICO PNG\n");
        return 2;
    }
    const char* from = argv[argc - 2];
    const char* to = argv[argc - 1];
    QImage icon(QString::fromLocal8Bit(from));
    if (studio) {
#ifdef PELLDRAKE_STUDIO_ICON
        icon = pelldrake::studio::StudioIcon(icon);
#else
        icon = QImage();
#endif
    }
    if (icon.isNull() || !icon.save(QString::fromLocal8Bit(to), "PNG")) {
        std::fprintf(stderr, "icon_png: cannot turn %s into %s\n", from, to);
        return 1;
    }
    return 0;
}
