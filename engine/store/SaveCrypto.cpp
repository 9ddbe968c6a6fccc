/*
 * Turns passwords into AES-256-GCM keys and uses them to encrypt and decrypt byte buffers.
 * Deriving a key is slow by design, so one process-wide cache, guarded by a single mutex, keeps
 * derived keys and the salt chosen for writing under each password. A writer takes its salt from
 * WriteSalt, passes it to DeriveKey and gives the key to Seal; a reader derives the key from the
 * salt the data was sealed with and calls Open. Seal and Open work only on their arguments and the
 * shared cipher object, without taking the lock.
 */
#include "engine/store/SaveCrypto.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/store/Pbkdf2Sha256.h"

namespace eng {

namespace {

// Bounds the cache so that a folder full of tampered files (each with its own salt) cannot grow it forever.
constexpr size_t MaxCachedKeys = 64;

struct CacheState {
    std::mutex Mutex;
    std::map<std::string, SaveCrypto::Key> Keys;        // by password + salt bytes
    std::map<std::string, SaveCrypto::Salt> WriteSalts; // by password
};

CacheState& Cache() {
    static CacheState state;
    return state;
}

// The salt is a fixed-size tail, so two different password and salt pairs cannot give the same id,
// even if a password contains a zero byte.
std::string CacheId(std::string_view password, const SaveCrypto::Salt& salt) {
    std::string id(password);
    id.push_back('\0');
    id.append(reinterpret_cast<const char*>(salt.data()), salt.size());
    return id;
}

// Clearing the map frees the keys without overwriting them, so their bytes are zeroed first. The
// caller must hold the mutex.
void WipeAll(CacheState& state) {
    for (auto& [id, key] : state.Keys)
        OPENSSL_cleanse(key.data(), key.size());
    state.Keys.clear();
}

const EVP_CIPHER* Aes256Gcm() {
    // Fetched once: an implicit fetch on every init would cost a lookup per save.
    static EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    // Null if the fetch failed, and it then stays null for the life of the process; Seal and Open
    // check for that.
    return cipher;
}

using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

} // namespace

// Pays the one-time set-up costs early; without this call they would fall on the first use.
void SaveCrypto::Initialise() {
    OPENSSL_init_crypto(0, nullptr);
    Cache();
    Aes256Gcm();
}

bool SaveCrypto::RandomBytes(std::span<uint8_t> out) {
    return RAND_bytes(out.data(), static_cast<int>(out.size())) == 1;
}

// The lock is held during the derivation, so two threads asking for the same key derive it once:
// the second waits and then finds it cached. Other users of the cache wait as well.
std::optional<SaveCrypto::Key> SaveCrypto::DeriveKey(std::string_view password, const Salt& salt) {
    CacheState& state = Cache();
    const std::string id = CacheId(password, salt);
    std::lock_guard lock(state.Mutex);
    if (auto it = state.Keys.find(id); it != state.Keys.end()) return it->second;

    Key key{};
    static_assert(KeySize == 32); // one block of PBKDF2-HMAC-SHA256
    if (!Pbkdf2Sha256(password, salt, Iterations, key)) return std::nullopt;
    // With 64 keys stored, the next new one wipes them all and is then stored alone. A wiped key
    // is simply derived again when asked for.
    if (state.Keys.size() >= MaxCachedKeys) WipeAll(state);
    state.Keys.emplace(id, key);
    return key;
}

// Keeping one salt per password lets successive saves share one cached key. If no random bytes are
// available nothing is stored, so the next call tries again.
std::optional<SaveCrypto::Salt> SaveCrypto::WriteSalt(std::string_view password) {
    CacheState& state = Cache();
    std::lock_guard lock(state.Mutex);
    const std::string id(password);
    if (auto it = state.WriteSalts.find(id); it != state.WriteSalts.end()) return it->second;
    Salt salt{};
    if (!RandomBytes(salt)) return std::nullopt;
    state.WriteSalts.emplace(id, salt);
    return salt;
}

// A salt already chosen for the password wins, so adopting one has an effect only before the first
// WriteSalt or adoption for it.
void SaveCrypto::AdoptWriteSalt(std::string_view password, const Salt& salt) {
    CacheState& state = Cache();
    std::lock_guard lock(state.Mutex);
    state.WriteSalts.try_emplace(std::string(password), salt);
}

// The nonce must never repeat under the same key, or GCM loses both secrecy and authenticity; this
// matters because keys are reused between saves. The cipher text is exactly as long as the plain
// text.
bool SaveCrypto::Seal(const Key& key, const Nonce& nonce, std::span<const uint8_t> aad,
                      std::span<const uint8_t> plain, std::vector<uint8_t>& cipher, Tag& tag) {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || !Aes256Gcm()) return false;
    cipher.resize(plain.size());
    int len = 0;
    if (EVP_EncryptInit_ex2(ctx.get(), Aes256Gcm(), key.data(), nonce.data(), nullptr) != 1) return false;
    // A null output buffer marks the input as additional data: covered by the tag but not
    // encrypted.
    if (!aad.empty() &&
        EVP_EncryptUpdate(ctx.get(), nullptr, &len, aad.data(), static_cast<int>(aad.size())) != 1)
        return false;
    if (!plain.empty() &&
        EVP_EncryptUpdate(ctx.get(), cipher.data(), &len, plain.data(), static_cast<int>(plain.size())) != 1)
        return false;
    // Adds no bytes in GCM mode but completes the tag, so it has to come before the tag is read.
    if (EVP_EncryptFinal_ex(ctx.get(), cipher.data() + plain.size(), &len) != 1) return false;
    return EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(tag.size()), tag.data()) ==
           1;
}

bool SaveCrypto::Open(const Key& key, const Nonce& nonce, std::span<const uint8_t> aad,
                      std::span<const uint8_t> cipher, const Tag& tag, std::vector<uint8_t>& plain) {
    CipherCtx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    plain.assign(cipher.size(), 0);
    int len = 0;
    // Each step runs only if those before it succeeded. The final call compares the tag, so the
    // expected tag must be set before it, and the aad must match the bytes given to Seal.
    const bool ok = ctx && Aes256Gcm() &&
                    EVP_DecryptInit_ex2(ctx.get(), Aes256Gcm(), key.data(), nonce.data(), nullptr) == 1 &&
                    (aad.empty() || EVP_DecryptUpdate(ctx.get(), nullptr, &len, aad.data(),
                                                      static_cast<int>(aad.size())) == 1) &&
                    (cipher.empty() || EVP_DecryptUpdate(ctx.get(), plain.data(), &len, cipher.data(),
                                                         static_cast<int>(cipher.size())) == 1) &&
                    EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(tag.size()),
                                        const_cast<uint8_t*>(tag.data())) == 1 &&
                    EVP_DecryptFinal_ex(ctx.get(), plain.data() + plain.size(), &len) == 1;
    // Decrypted bytes are written before the tag is checked, so on failure they are wiped and the
    // caller gets an empty buffer.
    if (!ok) {
        OPENSSL_cleanse(plain.data(), plain.size());
        plain.clear();
    }
    return ok;
}

// Both parts are needed: when the cache limit wipes the keys, the write salt remains but this
// returns false until the key is derived again.
bool SaveCrypto::HasWriteKey(std::string_view password) {
    CacheState& state = Cache();
    std::lock_guard lock(state.Mutex);
    const auto salt = state.WriteSalts.find(std::string(password));
    return salt != state.WriteSalts.end() && state.Keys.count(CacheId(password, salt->second)) != 0;
}

// Dropping the salts too means the next WriteSalt picks a fresh random one, unless AdoptWriteSalt
// supplies one first.
void SaveCrypto::ClearCache() {
    CacheState& state = Cache();
    std::lock_guard lock(state.Mutex);
    WipeAll(state);
    state.WriteSalts.clear();
}

} // namespace eng
