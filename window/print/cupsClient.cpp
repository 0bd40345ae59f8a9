// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/print/cupsClient.h"

#include <QLibrary>

// Fills a table of function pointers by looking each one up by name in the CUPS shared library,
// and gives every caller the same table. Callers look at loaded before using a pointer, as the
// table may be empty or partly filled.
const CupsClient &Cups()
{
    // A failed load is kept too: it is not tried again until the program restarts.
    static const CupsClient client = [] {
        CupsClient c;
        // Major version 2 asks for libcups.so.2 on Linux, so the unversioned development link is
        // not needed.
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load())
            return c;
        bool all = true;
        auto resolve = [&library, &all](auto &function, const char *name) {
            // The cast is unchecked: the name must be that of the function whose type the field
            // has.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            // One missing name leaves this false, even if the other 30 resolve.
            all = all && function;
        };
        resolve(c.server, "cupsServer");
        resolve(c.port, "ippPort");
        resolve(c.encryption, "cupsEncryption");
        resolve(c.user, "cupsUser");
        resolve(c.connect, "httpConnect2");
        resolve(c.reconnect, "httpReconnect2");
        resolve(c.setTimeout, "httpSetTimeout");
        resolve(c.encrypt, "httpEncryption");
        resolve(c.fd, "httpGetFd");
        resolve(c.status, "httpGetStatus");
        resolve(c.close, "httpClose");
        resolve(c.namedDest, "cupsGetNamedDest");
        resolve(c.dests, "cupsGetDests2");
        resolve(c.freeDests, "cupsFreeDests");
        resolve(c.option, "cupsGetOption");
        resolve(c.newRequest, "ippNewRequest");
        resolve(c.addString, "ippAddString");
        resolve(c.addStrings, "ippAddStrings");
        resolve(c.addInteger, "ippAddInteger");
        resolve(c.assembleUri, "httpAssembleURIf");
        resolve(c.doRequest, "cupsDoRequest");
        resolve(c.findAttribute, "ippFindAttribute");
        resolve(c.collection, "ippGetCollection");
        resolve(c.integer, "ippGetInteger");
        resolve(c.deleteIpp, "ippDelete");
        resolve(c.startDocument, "cupsStartDocument");
        resolve(c.writeRequestData, "cupsWriteRequestData");
        resolve(c.finishDocument, "cupsFinishDocument");
        resolve(c.cancelJob, "cupsCancelJob2");
        resolve(c.lastError, "cupsLastError");
        resolve(c.lastErrorString, "cupsLastErrorString");
        c.loaded = all;
        // QLibrary's destructor does not unload the library, so the pointers stay valid.
        return c;
    }();
    return client;
}
