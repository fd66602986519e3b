#pragma once
// CLI11, without the start-up of the standard streams. With GCC's library before version 13,
// every file that includes <iostream> (CLI11 does) constructs the eight standard streams and
// the classic locale before main, which costs a run of the program more than reading its
// profile. The program writes through the C library (console.hpp); here the streams are
// only declared, as <iostream> declares them, so CLI11 compiles but nothing constructs them.
// Nothing in the program may use them: the test cli_no_standard_streams checks that the
// linked program does not contain them.

#include <version>

#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#include <istream>
#include <ostream>

namespace std {
extern istream cin;
extern ostream cout;
extern ostream cerr;
extern ostream clog;
extern wistream wcin;
extern wostream wcout;
extern wostream wcerr;
extern wostream wclog;
}  // namespace std
#endif

#include <CLI/CLI.hpp>
