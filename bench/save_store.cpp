// Save store costs: the first key derivation of a run, then saves and loads with the key cached.
// Saves include the fsyncs that make them durable, so they mostly measure the disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SaveCrypto.h"
#include "engine/store/SaveFile.h"
#include "engine/store/SaveStore.h"

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "dg-bench-store-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()));
    }();
    return folder;
}

std::string Key(const char* name, bool encrypt) {
    return Folder() + "/&tag=" + name + "PlayerInfo.txt" +
           (encrypt ? "?encrypt=true&password=moqiufa90817263" : "");
}

void BM_FirstKeyDerivation(benchmark::State& state) {
    eng::SaveCrypto::Salt salt{};
    for (auto _ : state) {
        state.PauseTiming();
        eng::SaveCrypto::ClearCache();
        eng::SaveCrypto::RandomBytes(salt);
        state.ResumeTiming();
        benchmark::DoNotOptimize(eng::SaveCrypto::DeriveKey("moqiufa90817263", salt));
    }
}
BENCHMARK(BM_FirstKeyDerivation)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
    const bool encrypt = state.range(0) != 0;
    const std::string key = Key("Gold", encrypt);
    eng::SaveStore::Save(key, int32_t{0}); // the first derivation happens here, outside the timing
    int32_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::SaveStore::Save(key, ++n));
}
BENCHMARK(BM_Save)->Arg(1)->Arg(0)->ArgName("encrypted")->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    const bool encrypt = state.range(0) != 0;
    const std::string key = Key("Volume", encrypt);
    eng::SaveStore::Save(key, 0.5f);
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::SaveStore::Load<float>(key));
}
BENCHMARK(BM_Load)->Arg(1)->Arg(0)->ArgName("encrypted")->Unit(benchmark::kMicrosecond);

void BM_ExistsThenLoad(benchmark::State& state) {
    const std::string key = Key("Tip", true);
    eng::SaveStore::Save(key, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::SaveStore::Exists(key));
        benchmark::DoNotOptimize(eng::SaveStore::Load<bool>(key));
    }
}
BENCHMARK(BM_ExistsThenLoad)->Unit(benchmark::kMicrosecond);

// The in-memory part of a save: encoding and sealing, without the file system.
void BM_EncodeSealed(benchmark::State& state) {
    eng::SaveFile::Encode(int32_t{0}, true, "moqiufa90817263");
    int32_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::SaveFile::Encode(++n, true, "moqiufa90817263"));
}
BENCHMARK(BM_EncodeSealed)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    eng::Log::SetEchoToStderr(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}
