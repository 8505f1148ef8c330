/*
 * Defines the version number and text as constants with C linkage.
 */
#include "Develin/DevelinVersion.hpp"

extern "C" {
const double DevelinVersionNumber = 1.0;
const unsigned char DevelinVersionString[] = "@(#)PROGRAM:Develin  PROJECT:Develin-1\n";
}
