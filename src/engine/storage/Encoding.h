#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace dusk {

std::string Base64Encode(std::string_view bytes);
/// None unless the text is padded base64; white space is skipped.
std::optional<std::string> Base64Decode(std::string_view text);

/// Snappy block format.
std::string CompressBlock(std::string_view bytes);
/// The length that a block's header claims; none if there is no header.
std::optional<std::size_t> StatedBlockLength(std::string_view block);
/// Whether the bytes are one whole, valid block. Proving it allocates nothing, whatever length the block claims.
bool IsBlock(std::string_view bytes);
/// None if the block is damaged, or claims more than `limit` bytes. Safe on bytes from the network: the stated length
/// is checked and proved before it is allocated.
std::optional<std::string> DecompressBlock(std::string_view block, std::size_t limit);

/// A random GUID from the platform's entropy: 36 lower-case characters with hyphens.
std::string NewGuid();

}  // namespace dusk
