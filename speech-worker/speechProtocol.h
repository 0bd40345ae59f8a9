// SPDX-FileCopyrightText: 2026 The Pickwell developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The lines that the window and its speech worker exchange.
namespace sp {

// From the window: a text to say at once, after what is being said, or in passing (after what
// is being said but in place of what is said in passing).
inline constexpr char Say[] = "say";
inline constexpr char Then[] = "then";
inline constexpr char InPassing[] = "passing";

// From the worker, once: it can speak, or it cannot.
inline constexpr char Ready[] = "ready";
inline constexpr char None[] = "none";

} // namespace sp
