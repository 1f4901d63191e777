// Build-time tool: writes the program's icon into an icon-theme tree as
// THEMEDIR/<N>x<N>/apps/NAME.png for each size N given, so the installed icons are the very
// picture the window uses.
#include "res/Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: quorvel_write_icons THEMEDIR NAME SIZE...\n");
        return 2;
    }
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "quorvel_write_icons: bad size '%s'\n", qPrintable(args[i]));
            return 2;
        }
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(args[1]).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(dir, args[2]);
        if (!QDir().mkpath(dir) || !quorvel::applicationIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "quorvel_write_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
