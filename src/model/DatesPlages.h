// The dates of every bar as the bar pass compares them with the displayed
// range, kept beside m_tabPlages in eight bytes a bar, so that the pass goes
// over the bars it does not draw without reading their records.
//
// A bar's code holds its DateDebut and DateFin, each as 1 when it is empty
// (a day bar's), the number its first eight bytes write plus two when they
// are eight decimal digits (the order of the texts is then the order of the
// codes), or 0, "ask the record", for any other text. A selected bar, which
// the pass never skips, codes 0 too. The codes follow the bars through the array's change tracking
// (CArray::FirstChanged, watcher kSuivi): before each pass they are made
// again from the first bar written on.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "model/Plage.h"
#include "platform/base/CArray.h"

class DatesPlages {
public:
    // The array's change watcher these codes follow (the index of bars by id
    // follows watcher 0).
    static constexpr int kSuivi = 1;

    // The code of a date's first eight bytes: 1 for none, 2 + the number they
    // write, or 0.
    static std::uint32_t CodeDate(std::string_view date) {
        if (date.empty()) return 1;
        if (date.size() < 8) return 0;
        std::uint32_t n = 0;
        for (int k = 0; k < 8; ++k) {
            const unsigned chiffre = static_cast<unsigned char>(date[static_cast<size_t>(k)]) - '0';
            if (chiffre > 9) return 0;
            n = n * 10 + chiffre;
        }
        return n + 2;
    }

    // DateDebut in the high half, DateFin in the low half.
    static std::uint64_t CodePlage(const CPlage& b) {
        if (b.Selectionnee) return 0;
        return std::uint64_t{CodeDate(b.DateDebut.bytes())} << 32 | CodeDate(b.DateFin.bytes());
    }

    // Brings the codes up to date with plages.
    void Synchronise(CArray<CPlage>& plages) {
        const int taille = plages.GetSize();
        const size_t depuis = std::min<size_t>(
            static_cast<size_t>(std::min(plages.FirstChanged(kSuivi), taille)), m_codes.size());
        if (m_codes.capacity() < static_cast<size_t>(taille)) {
            // Grown by an eighth, as the array is.
            m_codes.reserve(static_cast<size_t>(taille) + static_cast<size_t>(taille) / 8);
        }
        m_codes.resize(static_cast<size_t>(taille));
        for (size_t i = depuis; i < m_codes.size(); ++i)
            m_codes[i] = CodePlage(plages.GetAt(static_cast<int>(i)));
        plages.MarkSeen(kSuivi);
    }

    // What was written to plages since Synchronise left every bar's dates
    // and selection as they were (the bar pass writes back rows and tooltip
    // hints only): the codes stay.
    static void DatesInchangees(CArray<CPlage>& plages) { plages.MarkSeen(kSuivi); }

    const std::uint64_t* data() const { return m_codes.data(); }

private:
    std::vector<std::uint64_t> m_codes;
};
