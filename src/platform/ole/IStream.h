// A stream of bytes an object saves itself to and loads itself from: read
// and written from a current position that moves with each call.
#pragma once

#include <cstdint>

#include "IUnknown.h"

using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;

// Where Seek counts from.
inline constexpr DWORD STREAM_SEEK_SET = 0;
inline constexpr DWORD STREAM_SEEK_CUR = 1;
inline constexpr DWORD STREAM_SEEK_END = 2;

// {6F1A0C7E-8C2B-4C0B-9B52-2E49A7D1F3B4}
inline constexpr IID IID_IStream = {
    0x6F1A0C7E, 0x8C2B, 0x4C0B, {0x9B, 0x52, 0x2E, 0x49, 0xA7, 0xD1, 0xF3, 0xB4}};

struct IStream : IUnknown {
    static constexpr const IID& iid = IID_IStream;

    // Copies up to cb bytes from the position into pv and moves the
    // position past them; *pcbRead (when not null) is the count copied,
    // fewer than cb at the end of the stream (S_OK all the same).
    virtual HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) = 0;
    // Writes cb bytes at the position, over what is there and past the end,
    // and moves the position past them; *pcbWritten (when not null) is the
    // count written. STG_E_MEDIUMFULL when the stream cannot grow.
    virtual HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) = 0;
    // Moves the position by move from the start, the position or the end
    // (STREAM_SEEK_); *newPosition (when not null) is where it is then.
    // STG_E_INVALIDFUNCTION for a place before the start or another origin.
    virtual HRESULT Seek(LONGLONG move, DWORD origin, ULONGLONG* newPosition) = 0;

protected:
    ~IStream() = default;
};
