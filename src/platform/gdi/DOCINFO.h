// The document information StartDoc takes: its size as the caller declares
// it, the document's name (Windows-1252 bytes), and fields this platform
// keeps no use for (an output file, a data type, flags), which StartDoc
// ignores.
#pragma once

#include "platform/base/WinTypes.h"

struct DOCINFO {
    int cbSize = 0;
    LPCTSTR lpszDocName = nullptr;
    LPCTSTR lpszOutput = nullptr;
    LPCTSTR lpszDatatype = nullptr;
    DWORD fwType = 0;
};
using LPDOCINFO = DOCINFO*;
