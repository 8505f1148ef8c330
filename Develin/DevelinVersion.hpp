#pragma once

/// The library's version symbols, readable from C as well.
extern "C" {
/// The version number of the library: 1.0.
extern const double DevelinVersionNumber;
/// The version text, a what(1) marker line: "@(#)PROGRAM:Develin  PROJECT:Develin-1\n".
extern const unsigned char DevelinVersionString[];
}
