#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace dusk {

/// The MD5 of bytes that come a piece at a time, as `Md5Hex` gives it for them all at once.
class Md5Stream {
public:
    Md5Stream();
    void Add(std::string_view bytes);
    std::string Hex();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> mContext;
};

/// Digests as lower-case hexadecimal.
std::string Sha1Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

std::string ToHex(std::string_view bytes);

}  // namespace dusk
