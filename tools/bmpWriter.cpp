// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/bmpWriter.h"

#include "tools/bmpLayout.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <vector>

std::string writeBmp(const std::filesystem::path &file, const Picture &pic)
{
    using namespace bmpLayout;
    const auto rowBytes = RowStride(pic.width);
    const auto imageSize = static_cast<std::uint32_t>(rowBytes * pic.height);

    Header header{};
    Write<Signature>(header, SignatureValue);
    Write<FileSize>(header, static_cast<std::uint32_t>(HeaderSize + imageSize));
    Write<Reserved1>(header, 0);
    Write<Reserved2>(header, 0);
    Write<DataOffset>(header, HeaderSize);
    Write<InfoSize>(header, InfoHeaderSize);
    Write<Width>(header, pic.width);
    // Positive: bottom-up, the order every reader takes without asking.
    Write<Height>(header, pic.height);
    Write<Planes>(header, 1);
    Write<BitsPerPixel>(header, PixelBits);
    Write<Compression>(header, NoCompression);
    Write<ImageSize>(header, imageSize);
    Write<PixelsPerMetreAcross>(header, 1000);
    Write<PixelsPerMetreDown>(header, 1000);
    Write<ColoursUsed>(header, 0); // no palette
    Write<ColoursImportant>(header, 0);

    std::vector<std::uint8_t> out(header.begin(), header.end());
    out.reserve(HeaderSize + imageSize);
    for (int y = pic.height - 1; y >= 0; --y) {
        for (int x = 0; x < pic.width; ++x) {
            const Rgb c = pic.at(x, y);
            out.push_back(c.b);
            out.push_back(c.g);
            out.push_back(c.r);
        }
        for (auto k = pic.width * BytesPerPixel; k < rowBytes; ++k)
            out.push_back(0);
    }

    std::ofstream f(file, std::ios::binary);
    f.write(reinterpret_cast<const char *>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!f)
        return "cannot write " + file.string();
    return {};
}
