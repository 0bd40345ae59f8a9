// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Reads one of the program's own pictures: an uncompressed 24-bit bitmap stored bottom-up. Read by
// hand because going through QImageReader makes Qt look through every image-format plugin on the
// system first, which costs the start-up more than the six pictures themselves. Gives a null image
// for anything else.
QImage ReadBitmap(const QString &path);
