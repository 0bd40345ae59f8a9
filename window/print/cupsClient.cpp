// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print/cupsClient.h"

#include <QLibrary>

const CupsClient &Cups()
{
    static const CupsClient client = [] {
        CupsClient c;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        bool all = true;
        auto resolve = [&library, &all](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            all = all && function;
        };
        resolve(c.server, "cupsServer");
        resolve(c.port, "ippPort");
        resolve(c.encryption, "cupsEncryption");
        resolve(c.connect, "httpConnect2");
        resolve(c.shutdown, "httpShutdown");
        resolve(c.close, "httpClose");
        resolve(c.namedDest, "cupsGetNamedDest");
        resolve(c.dests, "cupsGetDests2");
        resolve(c.freeDests, "cupsFreeDests");
        resolve(c.option, "cupsGetOption");
        resolve(c.addOption, "cupsAddOption");
        resolve(c.freeOptions, "cupsFreeOptions");
        resolve(c.copyDestInfo, "cupsCopyDestInfo");
        resolve(c.freeDestInfo, "cupsFreeDestInfo");
        resolve(c.mediaDefault, "cupsGetDestMediaDefault");
        resolve(c.createDestJob, "cupsCreateDestJob");
        resolve(c.startDestDocument, "cupsStartDestDocument");
        resolve(c.writeRequestData, "cupsWriteRequestData");
        resolve(c.finishDestDocument, "cupsFinishDestDocument");
        resolve(c.cancelDestJob, "cupsCancelDestJob");
        resolve(c.lastError, "cupsLastError");
        resolve(c.lastErrorString, "cupsLastErrorString");
        c.loaded = all;
        return c;
    }();
    return client;
}
