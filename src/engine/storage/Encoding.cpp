/*
 * Converts bytes to and from base64 with OpenSSL and Snappy blocks, and makes random GUIDs. Both
 * decoders check their input before they unpack it, and answer bad input with none.
 */
#include "engine/storage/Encoding.h"

#include <openssl/evp.h>
#include <snappy.h>

#include <array>

#include "engine/platform/Platform.h"
#include "engine/storage/Digest.h"

namespace dusk {

namespace {

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each three bytes or part of three, and one more for the zero that
    // OpenSSL writes at the end: 4 bytes need 9, and the resize leaves 8.
    std::string text(((bytes.size() + 2) / 3 * 4) + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL takes '=' for a zero anywhere, and counts the padding as bytes.
    const std::size_t end = std::min(digits.find('='), digits.size());
    // For "TQ==" the padding is 2: OpenSSL gives 3 bytes, and the last resize cuts them to 1.
    const std::size_t padding = digits.size() - end;
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != std::string::npos) {
        return std::nullopt;
    }
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) != std::ssize(bytes)) {
        return std::nullopt;
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string CompressBlock(std::string_view bytes) {
    std::string block;
    snappy::Compress(bytes.data(), bytes.size(), &block);
    return block;
}

std::optional<std::size_t> StatedBlockLength(std::string_view block) {
    std::size_t length = 0;
    if (!snappy::GetUncompressedLength(block.data(), block.size(), &length)) return std::nullopt;
    return length;
}

bool IsBlock(std::string_view bytes) { return snappy::IsValidCompressedBuffer(bytes.data(), bytes.size()); }

std::optional<std::string> DecompressBlock(std::string_view block, std::size_t limit) {
    std::string bytes;
    // A block with no readable length counts as 0 here and is turned away by `IsBlock`. The order
    // matters, as `Uncompress` allocates the length that the block claims.
    if (StatedBlockLength(block).value_or(0) > limit || !IsBlock(block) ||
        !snappy::Uncompress(block.data(), block.size(), &bytes)) {
        return std::nullopt;
    }
    return bytes;
}

std::string NewGuid() {
    std::array<std::uint8_t, 16> bytes{};
    Platform::Current().RandomBytes(bytes);
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4: random
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the standard variant
    std::string text = ToHex({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    // Each position counts the hyphens already put in, so they must go in from left to right; 32
    // digits become 36 characters.
    for (const int at : {8, 13, 18, 23}) text.insert(at, 1, '-');
    return text;
}

}  // namespace dusk
