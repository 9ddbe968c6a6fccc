// Fuzz target: the save-file reader, plain and encrypted.
//
// A sealed input names its own salt, and every new salt costs a real key derivation (tens of milliseconds
// on purpose), which held the fuzzer to about a hundred inputs a second. So the input's salt is replaced by
// a fixed one whose key is derived once and stays cached: the rest of the header, the length, the cipher
// text and the tag stay the fuzzer's. The salt is plain bytes that only the derivation reads. Seeds sealed
// with that salt (see corpus/savefile) let the fuzzer reach the decrypted payload's decoder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SaveCrypto.h"
#include "engine/store/SaveFile.h"

namespace {
constexpr const char* Password = "fuzz-password";
constexpr const char* Name = "&tag=GoldPlayerInfo.txt";
constexpr size_t SaltOffset = 6;
constexpr eng::SaveCrypto::Salt FixedSalt = {0x5a, 0x17, 0xc3, 0x08, 0x9e, 0x41, 0xd2, 0x6b,
                                             0x30, 0xf5, 0x84, 0x2c, 0xb9, 0x63, 0x0e, 0xa7};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint8_t> salted = [] {
        eng::Log::SetEchoToStderr(false);
        eng::SaveCrypto::AdoptWriteSalt(Password, FixedSalt);
        eng::SaveCrypto::DeriveKey(Password, FixedSalt); // cached for the run
        return std::vector<uint8_t>(FixedSalt.begin(), FixedSalt.end());
    }();
    std::span<const uint8_t> bytes(data, size);
    eng::SaveValue value;
    eng::SaveFile::Decode(bytes, false, "", Name, value);
    eng::SaveFile::Check(bytes, true, Name);
    std::vector<uint8_t> sealed(bytes.begin(), bytes.end());
    if (sealed.size() >= SaltOffset + salted.size())
        std::copy(salted.begin(), salted.end(), sealed.begin() + SaltOffset);
    eng::SaveFile::Decode(sealed, true, Password, Name, value);
    return 0;
}
