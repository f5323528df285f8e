/*
 * Turns bytes into SHA-1 or MD5 digests written as hexadecimal text, through OpenSSL. The one-shot
 * functions share a helper, while the stream holds a context that is set up on construction, fed
 * in pieces and then finished. Both ways end in `ToHex`.
 */
#include "engine/storage/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace dusk {

namespace {

std::string DigestHex(std::string_view bytes, const EVP_MD* kind) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, kind, nullptr) != 1) {
        throw std::runtime_error("The system's OpenSSL refuses this digest");
    }
    return ToHex({reinterpret_cast<const char*>(digest.data()), size});
}

}  // namespace

std::string Sha1Hex(std::string_view bytes) { return DigestHex(bytes, EVP_sha1()); }

std::string Md5Hex(std::string_view bytes) { return DigestHex(bytes, EVP_md5()); }

Md5Stream::Md5Stream() : mContext(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    if (!mContext || EVP_DigestInit_ex(mContext.get(), EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("The system's OpenSSL refuses this digest");
    }
}

void Md5Stream::Add(std::string_view bytes) { EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size()); }

std::string Md5Stream::Hex() {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned size = 0;
    // Finishing uses the context up, and nothing here sets it up again, so `Hex` is called once,
    // after the last `Add`.
    EVP_DigestFinal_ex(mContext.get(), digest.data(), &size);
    return ToHex({reinterpret_cast<const char*>(digest.data()), size});
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    // Unsigned, so that the shift gives an index from 0 to 15: 0xAF becomes 'a', then 'f'.
    for (const unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

}  // namespace dusk
