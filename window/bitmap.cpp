#include "window/bitmap.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr qsizetype InfoHeaderSize = 40;

using Header = std::array<char, FileHeaderSize + InfoHeaderSize>;

// Read from a copy of fixed size, whose bounds the compiler can see: read straight from the
// file's bytes it cannot tell that they were checked to be long enough.
template <typename T, qsizetype Offset> T At(const Header &header)
{
    static_assert(Offset + qsizetype(sizeof(T)) <= qsizetype(std::tuple_size_v<Header>));
    return qFromLittleEndian<T>(header.data() + Offset);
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
    Header header;
    std::copy_n(bytes.cbegin(), header.size(), header.begin());
    const auto dataOffset = At<quint32, 10>(header);
    const auto headerSize = At<quint32, 14>(header);
    const auto width = At<qint32, 18>(header);
    const auto height = At<qint32, 22>(header);
    const auto bitsPerPixel = At<quint16, 28>(header);
    const auto compression = At<quint32, 30>(header);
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
