#include "CodesetToUtf8.h"

#include <iconv.h>

#include <cerrno>

namespace duvo::locale {

namespace {

// "UTF-8", "utf8", "UTF_8"… all name the same code set.
bool IsUtf8(const char* codeset) {
    std::string letters;
    for (const char* p = codeset; *p != '\0'; ++p) {
        if (*p != '-' && *p != '_')
            letters += static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p - 'A' + 'a' : *p);
    }
    return letters == "utf8";
}

std::string AsciiOnly(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
    return out;
}

class Converter {
public:
    explicit Converter(const char* codeset) : m_cd(iconv_open("UTF-8", codeset)) {}
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() {
        if (IsOpen()) iconv_close(m_cd);
    }

    bool IsOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    std::string Convert(std::string_view bytes) {
        std::string input(bytes);
        char* in = input.data();
        size_t inLeft = input.size();
        std::string out;
        char chunk[256];
        while (inLeft > 0) {
            char* to = chunk;
            size_t toLeft = sizeof chunk;
            const size_t result = iconv(m_cd, &in, &inLeft, &to, &toLeft);
            out.append(chunk, static_cast<size_t>(to - chunk));
            if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
            // An undefined byte (EILSEQ) or a sequence cut short (EINVAL):
            // one '?' for the byte, then go on after it from a clean state.
            out += '?';
            ++in;
            --inLeft;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        // Stateful code sets may owe a closing sequence.
        char* to = chunk;
        size_t toLeft = sizeof chunk;
        iconv(m_cd, nullptr, nullptr, &to, &toLeft);
        out.append(chunk, static_cast<size_t>(to - chunk));
        return out;
    }

private:
    iconv_t m_cd;
};

}  // namespace

std::string CodesetToUtf8(std::string_view bytes, const char* codeset) {
    if (codeset == nullptr) codeset = "";
    if (IsUtf8(codeset)) return std::string(bytes);
    Converter converter(codeset);
    if (!converter.IsOpen()) return AsciiOnly(bytes);
    return converter.Convert(bytes);
}

}  // namespace duvo::locale
