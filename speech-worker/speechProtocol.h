// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines that the window and its speech worker exchange, one a line, their fields apart by
// tabs.
namespace speechProtocol {

// From the window: REQUEST<TAB>WHEN<TAB>TEXT, WHEN being the moment it was asked for, in
// milliseconds of the steady clock (which the two processes share). A text to say at once, after
// what is being said, or in passing (after what is being said, in place of what is said in
// passing). A text that could not begin within about a second of its turn is never said.
inline constexpr char Say[] = "say";
inline constexpr char Then[] = "then";
inline constexpr char InPassing[] = "passing";

// From the worker. "ready" (with the output module, the voice and its language after it) once a
// voice of the language can speak, and again once it can after it could not; "off" while the
// speech service has gone or does not answer, and the worker tries to have it back; "none" where
// the service or a voice that reads the language is missing, and then nothing more.
inline constexpr char Ready[] = "ready";
inline constexpr char Off[] = "off";
inline constexpr char None[] = "none";

// How long a text may wait for its turn to come, in milliseconds.
inline constexpr long long FreshFor = 1000;

} // namespace speechProtocol
