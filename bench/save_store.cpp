// Save store costs: the first key derivation of a run, then saves and loads with the key cached.
// BM_Save is what a save costs the main thread (it is queued); BM_SaveDurably waits for the writer too, and
// BM_DurableWrite is the write itself (encode, temporary file, fsync, rename, folder fsync) as saves ran on
// the main thread before the writer. BM_BareFsyncWrite is the yardstick: one write and fsync of the same
// bytes into one file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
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
    eng::SaveStore::Flush();
    int32_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::SaveStore::Save(key, ++n));
    eng::SaveStore::Flush();
}
BENCHMARK(BM_Save)->Arg(1)->Arg(0)->ArgName("encrypted")->Unit(benchmark::kMicrosecond);

void BM_SaveDurably(benchmark::State& state) {
    const std::string key = Key("Ticket", true);
    eng::SaveStore::Save(key, int32_t{0});
    eng::SaveStore::Flush();
    int32_t n = 0;
    for (auto _ : state) {
        eng::SaveStore::Save(key, ++n);
        benchmark::DoNotOptimize(eng::SaveStore::Flush());
    }
}
BENCHMARK(BM_SaveDurably)->Unit(benchmark::kMicrosecond);

void BM_DurableWrite(benchmark::State& state) {
    const std::string path = Folder() + "/&tag=LoopPlayerInfo.txt";
    eng::SaveFile::Encode(int32_t{0}, true, "moqiufa90817263", "&tag=LoopPlayerInfo.txt");
    int32_t n = 0;
    std::string error;
    for (auto _ : state) {
        const auto bytes = eng::SaveFile::Encode(++n, true, "moqiufa90817263", "&tag=LoopPlayerInfo.txt");
        benchmark::DoNotOptimize(eng::AtomicFile::Write(path, *bytes, error));
    }
}
BENCHMARK(BM_DurableWrite)->Unit(benchmark::kMicrosecond);

void BM_BareFsyncWrite(benchmark::State& state) {
    const std::string path = Folder() + "/bare";
    const auto bytes = *eng::SaveFile::Encode(int32_t{0}, true, "moqiufa90817263", "bare");
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::pwrite(fd, bytes.data(), bytes.size(), 0));
        benchmark::DoNotOptimize(::fsync(fd));
    }
    ::close(fd);
}
BENCHMARK(BM_BareFsyncWrite)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    const bool encrypt = state.range(0) != 0;
    const std::string key = Key("Volume", encrypt);
    eng::SaveStore::Save(key, 0.5f);
    eng::SaveStore::Flush(); // loads from the file, not the queue
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::SaveStore::Load<float>(key));
}
BENCHMARK(BM_Load)->Arg(1)->Arg(0)->ArgName("encrypted")->Unit(benchmark::kMicrosecond);

void BM_ExistsThenLoad(benchmark::State& state) {
    const std::string key = Key("Tip", true);
    eng::SaveStore::Save(key, true);
    eng::SaveStore::Flush();
    for (auto _ : state) {
        benchmark::DoNotOptimize(eng::SaveStore::Exists(key));
        benchmark::DoNotOptimize(eng::SaveStore::Load<bool>(key));
    }
}
BENCHMARK(BM_ExistsThenLoad)->Unit(benchmark::kMicrosecond);

// The in-memory part of a save: encoding and sealing, without the file system.
void BM_EncodeSealed(benchmark::State& state) {
    eng::SaveFile::Encode(int32_t{0}, true, "moqiufa90817263", "&tag=GoldPlayerInfo.txt");
    int32_t n = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            eng::SaveFile::Encode(++n, true, "moqiufa90817263", "&tag=GoldPlayerInfo.txt"));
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
