#pragma once

#include <QImage>
#include <QString>

// Reads one of the program's own pictures: an uncompressed 24-bit bitmap stored bottom-up. Read by
// hand because going through QImageReader makes Qt look through every image-format plugin on the
// system first, which costs the start-up more than the six pictures themselves. Gives a null image
// for anything else.
QImage ReadBitmap(const QString &path);

// The colour that stands for "transparent" in a bitmap with a hard mask, such as the window's
// icon: pure magenta, which no lit solid of the program's colours ever shows.
constexpr QRgb TransparentKey = 0xffff00ff;

// Reads a bitmap as ReadBitmap does, with every pixel of the key colour made fully transparent.
QImage ReadKeyedBitmap(const QString &path);
