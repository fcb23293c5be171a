// A text of 1 MB across automation, as a host hands it to the control: UTF-8
// to a BSTR (UTF-16), then to the control's Windows-1252, alone and through a
// whole property put on the dispatch interface.
//
//   ConvertMegabyte/0   ASCII only
//   ConvertMegabyte/1   French text, one accented letter in eight
//   PutMegabyteText     iniPremierJour set to the French text through Invoke
#include <benchmark/benchmark.h>

#include <string>

#include "model/DUVOCtrl.h"
#include "platform/ole/ComDispParams.h"
#include "platform/ole/ComExcepInfo.h"
#include "platform/ole/ComVariant.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

// About kMegabyte bytes of UTF-8; with accents, "é" (two bytes) in one
// character of eight.
std::string MegabyteOfText(bool accents) {
    const std::string piece = accents ? "Pos\xC3\xA9 du " : "Pose du ";
    std::string text;
    text.reserve(kMegabyte + piece.size());
    while (text.size() < kMegabyte) text += piece;
    return text;
}

void ConvertMegabyte(benchmark::State& state) {
    const std::string utf8 = MegabyteOfText(state.range(0) != 0);
    for (auto _ : state) {
        const duvo::ole::ComVariant wide = duvo::ole::ComVariant::Utf8(utf8);
        CString text = duvo::ole::BstrToCString(wide.get().bstrVal);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(ConvertMegabyte)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void PutMegabyteText(benchmark::State& state) {
    const std::string utf8 = MegabyteOfText(true);
    CDUVOCtrl ctrl;
    for (auto _ : state) {
        duvo::ole::ComDispParams params = duvo::ole::ComDispParams::ForPut(duvo::ole::ComVariant::Utf8(utf8));
        duvo::ole::ComExcepInfo exception;
        const HRESULT hr = ctrl.Invoke(6, IID_NULL, 0, DISPATCH_PROPERTYPUT, params.get(), nullptr,
                                       exception.get(), nullptr);
        benchmark::DoNotOptimize(hr);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(PutMegabyteText)->Unit(benchmark::kMillisecond);

}  // namespace
