// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

// How the program's pictures lie on disk: an uncompressed 24-bit bitmap with the 40-byte
// information header, pixels as blue, green, red, rows from the bottom up and each row padded to
// a multiple of 4 bytes, which every reader of the format takes (the program reads the pictures
// through QImage). Plain standard C++, as the tool's writer is.
namespace bmpLayout {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
// The pixels follow the two headers directly: there is no palette.
constexpr std::size_t HeaderSize = FileHeaderSize + InfoHeaderSize;

using Header = std::array<std::uint8_t, HeaderSize>;

// A little-endian field of the headers: where it starts and, by its type, how wide it is.
template <typename T> struct Field
{
    using Type = T;
    std::size_t offset;
};

// The file header.
constexpr Field<std::uint16_t> Signature{0};
constexpr Field<std::uint32_t> FileSize{2};
constexpr Field<std::uint16_t> Reserved1{6};
constexpr Field<std::uint16_t> Reserved2{8};
constexpr Field<std::uint32_t> DataOffset{10};
// The information header. A positive height means the rows are stored bottom-up.
constexpr Field<std::uint32_t> InfoSize{14};
constexpr Field<std::int32_t> Width{18};
constexpr Field<std::int32_t> Height{22};
constexpr Field<std::uint16_t> Planes{26};
constexpr Field<std::uint16_t> BitsPerPixel{28};
constexpr Field<std::uint32_t> Compression{30};
constexpr Field<std::uint32_t> ImageSize{34};
constexpr Field<std::int32_t> PixelsPerMetreAcross{38};
constexpr Field<std::int32_t> PixelsPerMetreDown{42};
constexpr Field<std::uint32_t> ColoursUsed{46};
constexpr Field<std::uint32_t> ColoursImportant{50};

// "BM", read as a little-endian number.
constexpr std::uint16_t SignatureValue = 'B' | 'M' << 8;
constexpr std::uint16_t PixelBits = 24;
constexpr std::uint32_t NoCompression = 0;
constexpr std::ptrdiff_t BytesPerPixel = PixelBits / 8;

constexpr std::ptrdiff_t RowStride(std::ptrdiff_t width)
{
    return (width * BytesPerPixel + 3) / 4 * 4;
}

// The field is named as a template argument so that its offset is checked against the header's
// size where the code is compiled, and every access stays visibly inside the array.
template <auto F> constexpr typename decltype(F)::Type Read(const Header &header)
{
    using T = typename decltype(F)::Type;
    using Bits = std::make_unsigned_t<T>;
    static_assert(F.offset + sizeof(T) <= std::tuple_size_v<Header>);
    Bits bits = 0;
    for (std::size_t k = 0; k < sizeof(T); ++k)
        bits = static_cast<Bits>(bits | static_cast<Bits>(header[F.offset + k]) << (8 * k));
    return static_cast<T>(bits);
}

template <auto F> constexpr void Write(Header &header, typename decltype(F)::Type value)
{
    using T = typename decltype(F)::Type;
    using Bits = std::make_unsigned_t<T>;
    static_assert(F.offset + sizeof(T) <= std::tuple_size_v<Header>);
    const auto bits = static_cast<Bits>(value);
    for (std::size_t k = 0; k < sizeof(T); ++k)
        header[F.offset + k] = static_cast<std::uint8_t>(bits >> (8 * k));
}

} // namespace bmpLayout
