// The fuzzer's bytes read front to back as the choices of one session. Past
// the last byte every read gives 0, so any input, the empty one included, is
// a whole session, and a longer input only adds choices.
//
// Whoever reads makes one read per statement (or per element of a braced
// list, which runs left to right): the arguments of a call run in an order
// each compiler picks, and an input must mean the same session in the
// fuzzer's build (clang) and in the replay of the test build (GCC).
#pragma once

#include <cstddef>
#include <cstdint>

namespace duvo::fuzz {

class ByteSource {
public:
    ByteSource(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool Empty() const { return m_at >= m_size; }

    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // A number in [0, n), n >= 1: one byte for n up to 256, two beyond.
    unsigned Below(unsigned n) { return (n <= 256 ? Byte() : U16()) % n; }
    bool Flip() { return (Byte() & 1) != 0; }
    std::uint16_t U16() {
        const unsigned low = Byte();
        const unsigned high = Byte();
        return static_cast<std::uint16_t>(low | high << 8);
    }
    std::uint32_t U32() {
        const std::uint32_t low = U16();
        const std::uint32_t high = U16();
        return low | high << 16;
    }

    // One entry of a table.
    template <class T, std::size_t N>
    const T& Pick(const T (&table)[N]) {
        return table[Below(static_cast<unsigned>(N))];
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

}  // namespace duvo::fuzz
