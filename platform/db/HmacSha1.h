#pragma once

// HMAC-SHA1 under one key, with the states after the key's inner and outer
// pads computed once: the general HMAC of the library copies its whole
// context twice per call (and sets it up anew for each message), which took
// half of the time of the key derivation's iterations and of a keyed page's
// signature. Internal to platform/db.

// The SHA-1 functions of the library's low-level interface: deprecated in
// favour of its general digest interface, whose per-call copies are what
// this avoids.
#ifndef OPENSSL_SUPPRESS_DEPRECATED
#define OPENSSL_SUPPRESS_DEPRECATED
#endif
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstddef>
#include <cstring>

namespace platform::db {

class HmacSha1
{
public:
    static constexpr int Size = SHA_DIGEST_LENGTH;

    HmacSha1(const unsigned char *key, std::size_t size)
    {
        unsigned char block[SHA_CBLOCK] = {};
        if (size > SHA_CBLOCK)
            SHA1(key, size, block);
        else if (size > 0)
            std::memcpy(block, key, size);
        unsigned char pad[SHA_CBLOCK];
        for (int i = 0; i < SHA_CBLOCK; ++i)
            pad[i] = block[i] ^ 0x36;
        SHA1_Init(&m_inner);
        SHA1_Update(&m_inner, pad, sizeof pad);
        for (int i = 0; i < SHA_CBLOCK; ++i)
            pad[i] = block[i] ^ 0x5c;
        SHA1_Init(&m_outer);
        SHA1_Update(&m_outer, pad, sizeof pad);
        OPENSSL_cleanse(block, sizeof block);
        OPENSSL_cleanse(pad, sizeof pad);
    }
    ~HmacSha1()
    {
        OPENSSL_cleanse(&m_inner, sizeof m_inner);
        OPENSSL_cleanse(&m_outer, sizeof m_outer);
    }
    HmacSha1(const HmacSha1 &) = delete;
    HmacSha1 &operator=(const HmacSha1 &) = delete;

    // The HMAC of a message of any length.
    void mac(const unsigned char *data, std::size_t size, unsigned char out[Size]) const
    {
        mac(data, size, nullptr, 0, out);
    }
    // The HMAC of the message `data` followed by `more`.
    void mac(const unsigned char *data, std::size_t size, const unsigned char *more, std::size_t moreSize,
             unsigned char out[Size]) const
    {
        SHA_CTX c = m_inner;
        SHA1_Update(&c, data, size);
        if (moreSize > 0)
            SHA1_Update(&c, more, moreSize);
        SHA1_Final(out, &c);
        c = m_outer;
        SHA1_Update(&c, out, Size);
        SHA1_Final(out, &c);
        OPENSSL_cleanse(&c, sizeof c);
    }

    // The chaining values after the inner and the outer pad, into `c`.
    void startInner(SHA_CTX &c) const { setChain(c, m_inner); }
    void startOuter(SHA_CTX &c) const { setChain(c, m_outer); }

private:
    static void setChain(SHA_CTX &c, const SHA_CTX &from)
    {
        c.h0 = from.h0;
        c.h1 = from.h1;
        c.h2 = from.h2;
        c.h3 = from.h3;
        c.h4 = from.h4;
    }

    SHA_CTX m_inner{};
    SHA_CTX m_outer{};
};

} // namespace platform::db
