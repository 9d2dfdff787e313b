// Build tool: packs a picture for showing without decoding.
//   orvane_pack_picture INPUT.png OUTPUT.pix

#include <QCoreApplication>
#include <QImage>
#include <QSaveFile>
#include <cstdio>

#include "ui_common/packed_picture.h"

// Exits with 2 on a wrong argument count, and with 1 when the input is not a readable image or the
// output cannot be written.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: orvane_pack_picture INPUT OUTPUT\n");
        return 2;
    }
    const QImage image(args[1]);
    if (image.isNull()) {
        std::fprintf(stderr, "orvane_pack_picture: cannot read %s\n", qPrintable(args[1]));
        return 1;
    }
    // QSaveFile writes to a temporary file and replaces OUTPUT only on commit, so a failed write
    // leaves an earlier OUTPUT as it was.
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(orvane::ui::packPicture(image)) < 0 ||
        !out.commit()) {
        std::fprintf(stderr, "orvane_pack_picture: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
