// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QProcess;

// Where one of the program's workers is: beside the program as built, or where the package
// installs it (fromProgram: its path from the program's folder).
QString InstalledWorker(const QString &name, const QString &fromProgram);

// Ends a worker that may still be running without waiting on it beyond a moment: it is killed,
// whatever it waits for. What it still sends goes to nobody.
void EndWorker(QProcess &worker);
