/*
 * Reads and writes a byte vector at one shared position, which Seek may put past the end: a Read
 * there succeeds with no bytes, a Write there grows the vector first. A call that fails leaves the
 * bytes and the position as they were.
 */
#include "MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace duvo::ole {
namespace {

// The most bytes a stream in memory holds.
constexpr ULONGLONG kMaxSize = 0x7FFFFFFF;

}  // namespace

HRESULT MemoryStream::Read(void* pv, ULONG cb, ULONG* pcbRead) {
    if (pcbRead) *pcbRead = 0;
    if (!pv && cb) return E_POINTER;
    const ULONGLONG size = m_bytes.size();
    // Testing the position first keeps size - m_position from wrapping. With 10 bytes held and the
    // position at 8, a request for 5 copies 2.
    const ULONG count =
        m_position >= size ? 0 : static_cast<ULONG>(std::min<ULONGLONG>(cb, size - m_position));
    if (count) std::memcpy(pv, m_bytes.data() + m_position, count);
    m_position += count;
    if (pcbRead) *pcbRead = count;
    return S_OK;
}

HRESULT MemoryStream::Write(const void* pv, ULONG cb, ULONG* pcbWritten) {
    if (pcbWritten) *pcbWritten = 0;
    if (!pv && cb) return E_POINTER;
    // Compares cb with the room left, once the position is known to be within the limit, so the
    // subtraction cannot wrap.
    if (m_position > kMaxSize || cb > kMaxSize - m_position) return STG_E_MEDIUMFULL;
    const ULONGLONG end = m_position + cb;
    try {
        // With 4 bytes held, a Write of 2 at position 6 resizes to 8, and bytes 4 and 5 stay zero.
        if (end > m_bytes.size()) m_bytes.resize(static_cast<std::size_t>(end));
    } catch (const std::bad_alloc&) {
        return STG_E_MEDIUMFULL;
    }
    if (cb) std::memcpy(m_bytes.data() + m_position, pv, cb);
    m_position = end;
    if (pcbWritten) *pcbWritten = cb;
    return S_OK;
}

HRESULT MemoryStream::Seek(LONGLONG move, DWORD origin, ULONGLONG* newPosition) {
    LONGLONG from = 0;
    switch (origin) {
        case STREAM_SEEK_SET:
            break;
        case STREAM_SEEK_CUR:
            from = static_cast<LONGLONG>(m_position);
            break;
        case STREAM_SEEK_END:
            from = static_cast<LONGLONG>(m_bytes.size());
            break;
        default:
            return STG_E_INVALIDFUNCTION;
    }
    LONGLONG to = 0;
    // Checked before m_position changes: from 3, a move of -4 gives -1 and is refused.
    if (__builtin_add_overflow(from, move, &to) || to < 0) return STG_E_INVALIDFUNCTION;
    m_position = static_cast<ULONGLONG>(to);
    if (newPosition) *newPosition = m_position;
    return S_OK;
}

}  // namespace duvo::ole
