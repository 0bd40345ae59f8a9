#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Pickwell developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Strips a program as Debian strips its packages' programs (dh_strip): the symbols, and the
# compiler's version notes, which nothing reads at run time. ./package gives it to CMake as the
# strip program, which CPack runs on every program it packs.
exec strip --remove-section=.comment --remove-section=.note "$@"
