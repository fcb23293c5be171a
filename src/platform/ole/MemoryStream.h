// A stream over bytes in memory: what a container saves a control's state
// into, and loads it from.
//
//     const auto stream = duvo::ole::MakeCom<duvo::ole::MemoryStream>();
//     persist->Save(stream.get(), TRUE);
//     std::vector<BYTE> state = stream->Bytes();
//     ...
//     const auto saved = duvo::ole::MakeCom<duvo::ole::MemoryStream>(state);   // at position 0
//     persist->Load(saved.get());
#pragma once

#include <span>
#include <vector>

#include "ComObject.h"
#include "IStream.h"

namespace duvo::ole {

class MemoryStream final : public ComObject<IStream> {
public:
    // Empty, or holding a copy of bytes; the position at the start.
    MemoryStream() = default;
    explicit MemoryStream(std::span<const BYTE> bytes) : m_bytes(bytes.begin(), bytes.end()) {}

    HRESULT Read(void* pv, ULONG cb, ULONG* pcbRead) override;
    // STG_E_MEDIUMFULL when the stream would hold more than 2^31 - 1 bytes,
    // or memory runs out.
    HRESULT Write(const void* pv, ULONG cb, ULONG* pcbWritten) override;
    // A position past the end is allowed: a Write there fills the gap with
    // zeros.
    HRESULT Seek(LONGLONG move, DWORD origin, ULONGLONG* newPosition) override;

    // Everything the stream holds, wherever the position is.
    const std::vector<BYTE>& Bytes() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
    ULONGLONG m_position = 0;
};

}  // namespace duvo::ole
