// Turns a PNG image into the form the program keeps its images in: the width and the height
// (32 bits each, in the machine's byte order), then the pixels as 32-bit ARGB, row by row.
//   image_pixels INPUT.png OUTPUT
#include <QFile>
#include <QImage>
#include <cstdint>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: image_pixels INPUT.png OUTPUT\n", stderr);
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]), "png");
    if (image.isNull()) {
        std::fprintf(stderr, "image_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    image.convertTo(QImage::Format_ARGB32);
    const uint32_t size[2] = {static_cast<uint32_t>(image.width()),
                              static_cast<uint32_t>(image.height())};
    QFile out(QString::fromLocal8Bit(argv[2]));
    const auto rowBytes = static_cast<qint64>(image.width()) * 4;
    bool written = out.open(QIODevice::WriteOnly) &&
                   out.write(reinterpret_cast<const char*>(size), sizeof size) == sizeof size;
    for (int y = 0; written && y < image.height(); ++y) {
        written =
            out.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    }
    if (!written) {
        std::fprintf(stderr, "image_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
