#include "window/bitmap.h"

#include <QFile>
#include <QtEndian>

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype InfoHeaderSize = 40;

template <typename T> T At(const QByteArray &bytes, qsizetype offset)
{
    return qFromLittleEndian<T>(bytes.constData() + offset);
}

} // namespace

QImage ReadBitmap(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < FileHeaderSize + InfoHeaderSize || !bytes.startsWith("BM"))
        return {};
    const auto dataOffset = At<quint32>(bytes, 10);
    const auto headerSize = At<quint32>(bytes, 14);
    const auto width = At<qint32>(bytes, 18);
    const auto height = At<qint32>(bytes, 22);
    const auto bitsPerPixel = At<quint16>(bytes, 28);
    const auto compression = At<quint32>(bytes, 30);
    if (headerSize < InfoHeaderSize || width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        bitsPerPixel != 24 || compression != 0)
        return {};
    const qsizetype stride = (qsizetype(width) * 3 + 3) / 4 * 4;
    if (qsizetype(dataOffset) + stride * height > bytes.size())
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are stored from the bottom up, each pixel as blue, green, red.
        const auto *from = reinterpret_cast<const uchar *>(bytes.constData()) + dataOffset +
                           qsizetype(height - 1 - y) * stride;
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    return image;
}
