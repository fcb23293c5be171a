// The drawing layer on a 1920 x 1080 surface: fills, lines, text labels in the
// bar font and a whole-surface blit, beside memset and memcpy of the same
// surface as the floor each is compared with.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"

using duvo::gdi::Surface;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Screen {
    std::shared_ptr<Surface> surface = std::make_shared<Surface>(kWidth, kHeight);
    std::unique_ptr<CDC> dc = CDC::FromSurface(surface);
};

void BM_MemsetFloor(benchmark::State& state) {
    Surface s(kWidth, kHeight);
    for (auto _ : state) {
        std::memset(s.row(0), 0x5A, static_cast<size_t>(kWidth) * kHeight * sizeof(duvo::gdi::Pixel));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetFloor)->Unit(benchmark::kMillisecond);

void BM_MemcpyFloor(benchmark::State& state) {
    Surface a(kWidth, kHeight), b(kWidth, kHeight);
    for (auto _ : state) {
        std::memcpy(b.row(0), a.row(0), static_cast<size_t>(kWidth) * kHeight * sizeof(duvo::gdi::Pixel));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyFloor)->Unit(benchmark::kMillisecond);

// A fill of a whole surface is written when its pixels are next read.
void BM_FillWholeSurface(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        s.dc->FillSolidRect(CRect(0, 0, kWidth, kHeight), RGB(250, 193, 103));
        benchmark::DoNotOptimize(s.surface->row(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillWholeSurface)->Unit(benchmark::kMillisecond);

// 2 000 bar-sized rectangles (100 x 20) spread over the surface.
void BM_Fill2000Rectangles(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        for (int i = 0; i < 2000; ++i) {
            const int x = (i * 97) % (kWidth - 100), y = (i * 53) % (kHeight - 20);
            s.dc->FillSolidRect(x, y, 100, 20, RGB(i & 0xFF, 90, 200));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Fill2000Rectangles)->Unit(benchmark::kMillisecond);

// 3 000 one-pixel lines of 300 pixels, horizontal and vertical, with the
// grid's dotted pen and a solid one.
void BM_Lines3000(benchmark::State& state) {
    Screen s;
    CPen dotted(PS_DOT, 1, RGB(221, 221, 221)), solid(PS_SOLID, 1, RGB(0, 0, 0));
    for (auto _ : state) {
        for (int i = 0; i < 3000; ++i) {
            s.dc->SelectObject(i & 2 ? &dotted : &solid);
            const int x = (i * 37) % (kWidth - 300), y = (i * 29) % (kHeight - 300);
            s.dc->MoveTo(x, y);
            if (i & 1)
                s.dc->LineTo(x + 300, y);
            else
                s.dc->LineTo(x, y + 300);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Lines3000)->Unit(benchmark::kMillisecond);

// 1 000 short bar labels in the bar font, as the bar pass draws them.
void BM_TextLabels1000(benchmark::State& state) {
    Screen s;
    CFont bar;
    bar.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                   PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, "Arial");
    s.dc->SelectObject(&bar);
    s.dc->SetTextColor(RGB(255, 255, 255));
    s.dc->SetBkMode(TRANSPARENT);
    const char* labels[] = {"F\xEAte",
                            "Semaine n\xB0"
                            "08",
                            "D\xE9"
                            "cembre",
                            "Atelier 3", "Cong\xE9s"};
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int x = (i * 97) % (kWidth - 120), y = (i * 53) % (kHeight - 20);
            CRect r(x + 2, y, x + 120, y + 20);
            s.dc->DrawText(labels[i % 5], -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TextLabels1000)->Unit(benchmark::kMillisecond);

// The band protocol's copy: a memory context of the whole surface to it.
void BM_BlitWholeSurface(benchmark::State& state) {
    Screen s;
    CDC memory;
    memory.CreateCompatibleDC(s.dc.get());
    CBitmap image;
    image.CreateCompatibleBitmap(s.dc.get(), kWidth, kHeight);
    memory.SelectObject(&image);
    for (auto _ : state) {
        s.dc->BitBlt(0, 0, kWidth, kHeight, &memory, 0, 0, SRCCOPY);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BlitWholeSurface)->Unit(benchmark::kMillisecond);

// The tracker's moving outline: inverting a bar-sized frame, four thin strips.
void BM_InvertFrame1000(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            const int x = (i * 97) % (kWidth - 200), y = (i * 53) % (kHeight - 30);
            s.dc->PatBlt(x, y, 200, 1, DSTINVERT);
            s.dc->PatBlt(x, y + 29, 200, 1, DSTINVERT);
            s.dc->PatBlt(x, y + 1, 1, 28, DSTINVERT);
            s.dc->PatBlt(x + 199, y + 1, 1, 28, DSTINVERT);
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_InvertFrame1000)->Unit(benchmark::kMillisecond);

}  // namespace
