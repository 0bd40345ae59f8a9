// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QProcess;

// Where one of the program's workers is: beside the program as built, or where the package
// installs it (fromProgram: its path from the program's folder).
QString InstalledWorker(const QString &name, const QString &fromProgram);

// Readies a worker before it starts: what its libraries print goes where the program's own
// would, it runs in the root folder (never the one the program was started from), it has a session
// of its own with no terminal (nothing it runs can ever ask a person anything), and it ends with
// the program however the program ends, even while it waits on something outside.
void ReadyWorker(QProcess &worker);

// Ends a worker that may still be running without waiting on it beyond a moment: it is killed,
// whatever it waits for. What it still sends goes to nobody.
void EndWorker(QProcess &worker);
