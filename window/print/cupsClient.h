// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cups/cups.h>

// The CUPS client library, loaded at the first Print rather than at start-up: it brings a dozen
// libraries of its own (TLS, Kerberos, service discovery) that a pupil who never prints need not
// wait for. Qt loads the same library when it prints.
struct CupsClient
{
    decltype(&::cupsServer) server = nullptr;
    decltype(&::ippPort) port = nullptr;
    decltype(&::cupsEncryption) encryption = nullptr;
    decltype(&::cupsUser) user = nullptr;
    decltype(&::httpConnect2) connect = nullptr;
    decltype(&::httpReconnect2) reconnect = nullptr;
    decltype(&::httpSetTimeout) setTimeout = nullptr;
    decltype(&::httpEncryption) encrypt = nullptr;
    decltype(&::httpGetFd) fd = nullptr;
    decltype(&::httpGetStatus) status = nullptr;
    decltype(&::httpClose) close = nullptr;
    decltype(&::cupsGetNamedDest) namedDest = nullptr;
    decltype(&::cupsGetDests2) dests = nullptr;
    decltype(&::cupsFreeDests) freeDests = nullptr;
    decltype(&::cupsGetOption) option = nullptr;
    decltype(&::ippNewRequest) newRequest = nullptr;
    decltype(&::ippAddString) addString = nullptr;
    decltype(&::ippAddStrings) addStrings = nullptr;
    decltype(&::ippAddInteger) addInteger = nullptr;
    decltype(&::httpAssembleURIf) assembleUri = nullptr;
    decltype(&::cupsDoRequest) doRequest = nullptr;
    decltype(&::ippFindAttribute) findAttribute = nullptr;
    decltype(&::ippGetCollection) collection = nullptr;
    decltype(&::ippGetInteger) integer = nullptr;
    decltype(&::ippDelete) deleteIpp = nullptr;
    decltype(&::cupsStartDocument) startDocument = nullptr;
    decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
    decltype(&::cupsFinishDocument) finishDocument = nullptr;
    decltype(&::cupsCancelJob2) cancelJob = nullptr;
    decltype(&::cupsLastError) lastError = nullptr;
    decltype(&::cupsLastErrorString) lastErrorString = nullptr;

    // False when the library or one of its functions could not be had.
    bool loaded = false;
};

// The library's functions, loaded once; safe from any thread.
const CupsClient &Cups();
