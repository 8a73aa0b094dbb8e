// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// fmt as the core includes it. Without exceptions (the page's build) fmt
// still builds each error it would throw and drops it, and that object's
// type information brings the C++ run time's dynamic_cast and catch code
// into the page, 2 KB. None of its errors can arise from the formats
// written here (a format fixed at compile time, a precision of a few
// digits), so there it only names the error, unbuilt; with exceptions it
// throws as before.
#if !defined(__cpp_exceptions) && !defined(FMT_THROW)
#define FMT_THROW(error) static_cast<void>(sizeof(error))
#endif

#include <fmt/compile.h>
#include <fmt/format.h>
