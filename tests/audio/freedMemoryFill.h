// SPDX-FileCopyrightText: The Krellum developers
// SPDX-License-Identifier: MIT

#pragma once

// Included by one source file of a test or benchmark program. Under AddressSanitizer, freed memory is
// filled with garbage: Qt's own code, which the sanitizer does not watch, then fails on a read
// of freed memory as it would without the sanitizer, where it would read what the sanitizer's
// quarantine keeps intact and go on. ASAN_OPTIONS can still set every option.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char *__asan_default_options()
{
    return "max_free_fill_size=4096";
}
#endif
