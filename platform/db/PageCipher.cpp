#include "platform/db/PageCipher.h"

#include "platform/db/HmacSha1.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <sqlite3.h>

#include <array>
#include <cstring>
#include <memory>

// The engine's interface for its crypto provider (not in its public header):
// a table of functions, of which this replaces the page's HMAC and cipher.
extern "C" {
void sqlcipher_activate(void);
int sqlcipher_register_provider(void *provider);
int sqlcipher_openssl_setup(void *provider);
}

namespace platform::db {

namespace {

// The slots of the engine's provider table (version 3.4): 20 functions.
constexpr int ProviderSlots = 20;
constexpr int NameSlot = 2;
constexpr int HmacSlot = 5;
constexpr int CipherSlot = 7;
constexpr int HmacSizeSlot = 13;
// Room for more slots than the table has: the setup must fill exactly the 20.
constexpr int TableRoom = 64;

using Function = void (*)();
using NameOf = const char *(*)(void *);
using SizeOf = int (*)(void *);
using Hmac = int (*)(void *ctx, unsigned char *key, int keySize, unsigned char *in, int inSize, unsigned char *in2,
                     int in2Size, unsigned char *out);
using Cipher = int (*)(void *ctx, int mode, unsigned char *key, int keySize, unsigned char *iv, unsigned char *in,
                       int inSize, unsigned char *out);

Hmac engineHmac = nullptr;
Cipher engineCipher = nullptr;
bool kept = false;

constexpr int KeyBytes = 32;
// Keys a thread keeps contexts for: the files a connection reads at once
// (a store and its attached set plans) and a few more.
constexpr int KeptKeys = 4;

// The contexts of one thread: for each of the last keys used, the HMAC's
// pads and a cipher context for each direction.
class ThreadContexts
{
public:
    ~ThreadContexts()
    {
        for (Entry &entry : m_entries)
            entry.clear();
    }

    const HmacSha1 &hmacFor(const unsigned char *key)
    {
        Entry &entry = entryFor(key);
        if (!entry.hmac)
            entry.hmac = std::make_unique<HmacSha1>(key, std::size_t(KeyBytes));
        return *entry.hmac;
    }

    // The context of `key` in direction `mode` (1 encrypts, 0 decrypts), its
    // key set; null when the library cannot make one.
    EVP_CIPHER_CTX *cipherFor(const unsigned char *key, int mode)
    {
        Entry &entry = entryFor(key);
        EVP_CIPHER_CTX *&ctx = entry.cipher[std::size_t(mode)];
        if (!ctx) {
            ctx = EVP_CIPHER_CTX_new();
            if (!ctx || EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, nullptr, mode) != 1
                || EVP_CIPHER_CTX_set_padding(ctx, 0) != 1) {
                EVP_CIPHER_CTX_free(ctx);
                ctx = nullptr;
            }
        }
        return ctx;
    }

private:
    struct Entry
    {
        bool used = false;
        unsigned char key[KeyBytes] = {};
        unsigned age = 0;
        std::unique_ptr<HmacSha1> hmac;
        std::array<EVP_CIPHER_CTX *, 2> cipher{};

        void clear()
        {
            hmac.reset();
            for (EVP_CIPHER_CTX *&ctx : cipher) {
                EVP_CIPHER_CTX_free(ctx);
                ctx = nullptr;
            }
            OPENSSL_cleanse(key, sizeof key);
            used = false;
        }
    };

    Entry &entryFor(const unsigned char *key)
    {
        ++m_clock;
        Entry *oldest = &m_entries[0];
        for (Entry &entry : m_entries) {
            if (entry.used && CRYPTO_memcmp(entry.key, key, KeyBytes) == 0) {
                entry.age = m_clock;
                return entry;
            }
            if (!entry.used || (oldest->used && entry.age < oldest->age))
                oldest = &entry;
        }
        oldest->clear();
        std::memcpy(oldest->key, key, KeyBytes);
        oldest->used = true;
        oldest->age = m_clock;
        return *oldest;
    }

    std::array<Entry, KeptKeys> m_entries;
    unsigned m_clock = 0;
};

ThreadContexts &contexts()
{
    thread_local ThreadContexts threadContexts;
    return threadContexts;
}

int keptHmac(void *ctx, unsigned char *key, int keySize, unsigned char *in, int inSize, unsigned char *in2, int in2Size,
             unsigned char *out)
{
    if (keySize != KeyBytes || !in || inSize < 0 || in2Size < 0 || (in2Size > 0 && !in2))
        return engineHmac(ctx, key, keySize, in, inSize, in2, in2Size, out);
    contexts().hmacFor(key).mac(in, std::size_t(inSize), in2, std::size_t(in2Size), out);
    return SQLITE_OK;
}

int keptCipher(void *ctx, int mode, unsigned char *key, int keySize, unsigned char *iv, unsigned char *in, int inSize,
               unsigned char *out)
{
    // The engine's context holds the cipher it was told to use first.
    const EVP_CIPHER *cipher = ctx ? *static_cast<const EVP_CIPHER *const *>(ctx) : nullptr;
    if (cipher != EVP_aes_256_cbc() || keySize != KeyBytes || (mode != 0 && mode != 1) || inSize < 0)
        return engineCipher(ctx, mode, key, keySize, iv, in, inSize, out);
    EVP_CIPHER_CTX *c = contexts().cipherFor(key, mode);
    if (!c)
        return engineCipher(ctx, mode, key, keySize, iv, in, inSize, out);
    int written = 0, last = 0;
    // The key stays; the IV is the page's.
    if (EVP_CipherInit_ex(c, nullptr, nullptr, nullptr, iv, mode) != 1
        || EVP_CipherUpdate(c, out, &written, in, inSize) != 1 || EVP_CipherFinal_ex(c, out + written, &last) != 1
        || written + last != inSize)
        return SQLITE_ERROR;
    return SQLITE_OK;
}

bool install()
{
    if (sqlite3_initialize() != SQLITE_OK)
        return false;
    // One activation of the engine's cipher layer that never ends: its
    // provider, registered below, is then never dropped for a new default
    // one when the last keyed connection closes.
    sqlcipher_activate();
    auto *table = static_cast<Function *>(sqlite3_malloc(int(sizeof(Function) * TableRoom)));
    if (!table)
        return false;
    std::memset(table, 0, sizeof(Function) * TableRoom);
    sqlcipher_openssl_setup(table);
    int filled = 0;
    for (int i = 0; i < TableRoom; ++i)
        filled += table[i] != nullptr ? 1 : 0;
    bool known = filled == ProviderSlots;
    for (int i = 0; known && i < ProviderSlots; ++i)
        known = table[i] != nullptr;
    if (known) {
        const char *name = reinterpret_cast<NameOf>(table[NameSlot])(nullptr);
        known = name && std::strcmp(name, "openssl") == 0
                && reinterpret_cast<SizeOf>(table[HmacSizeSlot])(nullptr) == HmacSha1::Size;
    }
    if (!known) {
        sqlite3_free(table);
        return false;
    }
    engineHmac = reinterpret_cast<Hmac>(table[HmacSlot]);
    engineCipher = reinterpret_cast<Cipher>(table[CipherSlot]);
    table[HmacSlot] = reinterpret_cast<Function>(&keptHmac);
    table[CipherSlot] = reinterpret_cast<Function>(&keptCipher);
    // The engine owns the table from now on (and frees the one it replaces).
    sqlcipher_register_provider(table);
    return true;
}

} // namespace

bool keepPageContexts()
{
    static const bool installed = install();
    kept = installed;
    return installed;
}

bool pageContextsKept() { return kept; }

} // namespace platform::db
