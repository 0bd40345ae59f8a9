// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/bitmap.h"

#include "window/bmpLayout.h"

#include <QFile>

#include <algorithm>

QImage ReadBitmap(const QString &path)
{
    using namespace bmpLayout;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < qsizetype(HeaderSize))
        return {};
    // Read from a copy of fixed size, whose bounds the compiler can see: read straight from the
    // file's bytes it cannot tell that they were checked to be long enough.
    Header header;
    std::copy_n(bytes.cbegin(), header.size(), header.begin());
    if (Read<Signature>(header) != SignatureValue)
        return {};
    const auto dataOffset = Read<DataOffset>(header);
    const auto infoSize = Read<InfoSize>(header);
    const auto width = Read<Width>(header);
    const auto height = Read<Height>(header);
    const auto bitsPerPixel = Read<BitsPerPixel>(header);
    const auto compression = Read<Compression>(header);
    if (infoSize < InfoHeaderSize || width <= 0 || height <= 0 || width > 4096 || height > 4096 ||
        bitsPerPixel != PixelBits || compression != NoCompression)
        return {};
    const qsizetype stride = RowStride(width);
    if (qsizetype(dataOffset) + stride * height > bytes.size())
        return {};

    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        // Rows are stored from the bottom up, each pixel as blue, green, red.
        const auto *from = reinterpret_cast<const uchar *>(bytes.constData()) + dataOffset +
                           qsizetype(height - 1 - y) * stride;
        auto *to = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, from += BytesPerPixel)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
    return image;
}
