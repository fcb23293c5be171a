// Two cases timed in alternation in one benchmark loop, so that a ratio
// between them keeps the machine's drift (other processes' load, the clock)
// out of it: a ratio of separate benchmarks, minutes apart on a shared
// machine, varies by tens of percent.
#pragma once

#include <chrono>

namespace bench {

class Paired {
public:
    template <class F>
    void First(F f) {
        m_first += Timed(f);
    }
    template <class F>
    void Second(F f) {
        m_second += Timed(f);
    }
    // The first's total time over the second's.
    double Ratio() const {
        return m_second.count() > 0
                   ? static_cast<double>(m_first.count()) / static_cast<double>(m_second.count())
                   : 0;
    }

    // Each one's total time, microseconds.
    double FirstMicroseconds() const { return std::chrono::duration<double, std::micro>(m_first).count(); }
    double SecondMicroseconds() const { return std::chrono::duration<double, std::micro>(m_second).count(); }

private:
    using Clock = std::chrono::steady_clock;
    template <class F>
    static Clock::duration Timed(F f) {
        const Clock::time_point t0 = Clock::now();
        f();
        return Clock::now() - t0;
    }
    Clock::duration m_first{}, m_second{};
};

}  // namespace bench
