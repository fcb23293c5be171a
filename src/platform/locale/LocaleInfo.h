// Locale information as the control asks for it: the day and month names of
// the user's locale, in Windows-1252.
#pragma once

#include "platform/base/WinTypes.h"

using LCID = DWORD;
using LCTYPE = DWORD;

// The user's own locale; the only locale this stand-in answers for.
constexpr LCID LOCALE_USER_DEFAULT = 0x0400;

// Weekday names are numbered from Monday (1) to Sunday (7).
constexpr LCTYPE LOCALE_SDAYNAME1 = 0x2A;
constexpr LCTYPE LOCALE_SDAYNAME2 = 0x2B;
constexpr LCTYPE LOCALE_SDAYNAME3 = 0x2C;
constexpr LCTYPE LOCALE_SDAYNAME4 = 0x2D;
constexpr LCTYPE LOCALE_SDAYNAME5 = 0x2E;
constexpr LCTYPE LOCALE_SDAYNAME6 = 0x2F;
constexpr LCTYPE LOCALE_SDAYNAME7 = 0x30;
constexpr LCTYPE LOCALE_SABBREVDAYNAME1 = 0x31;
constexpr LCTYPE LOCALE_SABBREVDAYNAME2 = 0x32;
constexpr LCTYPE LOCALE_SABBREVDAYNAME3 = 0x33;
constexpr LCTYPE LOCALE_SABBREVDAYNAME4 = 0x34;
constexpr LCTYPE LOCALE_SABBREVDAYNAME5 = 0x35;
constexpr LCTYPE LOCALE_SABBREVDAYNAME6 = 0x36;
constexpr LCTYPE LOCALE_SABBREVDAYNAME7 = 0x37;
constexpr LCTYPE LOCALE_SMONTHNAME1 = 0x38;
constexpr LCTYPE LOCALE_SMONTHNAME2 = 0x39;
constexpr LCTYPE LOCALE_SMONTHNAME3 = 0x3A;
constexpr LCTYPE LOCALE_SMONTHNAME4 = 0x3B;
constexpr LCTYPE LOCALE_SMONTHNAME5 = 0x3C;
constexpr LCTYPE LOCALE_SMONTHNAME6 = 0x3D;
constexpr LCTYPE LOCALE_SMONTHNAME7 = 0x3E;
constexpr LCTYPE LOCALE_SMONTHNAME8 = 0x3F;
constexpr LCTYPE LOCALE_SMONTHNAME9 = 0x40;
constexpr LCTYPE LOCALE_SMONTHNAME10 = 0x41;
constexpr LCTYPE LOCALE_SMONTHNAME11 = 0x42;
constexpr LCTYPE LOCALE_SMONTHNAME12 = 0x43;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME1 = 0x44;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME2 = 0x45;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME3 = 0x46;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME4 = 0x47;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME5 = 0x48;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME6 = 0x49;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME7 = 0x4A;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME8 = 0x4B;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME9 = 0x4C;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME10 = 0x4D;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME11 = 0x4E;
constexpr LCTYPE LOCALE_SABBREVMONTHNAME12 = 0x4F;

// Writes the item's text, zero-terminated, into buffer and returns the bytes
// written including the terminating zero. With size 0 it writes nothing and
// returns the size the text needs (buffer may then be null).
//
// Returns 0 and writes nothing when the buffer is null or too small, when size
// is negative, when locale is not LOCALE_USER_DEFAULT, or when type is not one
// of the name items above.
//
// The names come from the user's POSIX time locale, read from the environment
// on every call (LC_ALL, then LC_TIME, then LANG; the first one set and not
// empty names it). A locale the system does not have answers with the names
// of the C locale, as POSIX programs fall back to it. Characters with no
// Windows-1252 form become '?'.
int GetLocaleInfoA(LCID locale, LCTYPE type, LPSTR buffer, int size);
