#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

struct zip;

namespace dusk {

class AssetCache;
class AssetPackage;
using AssetPackagePtr = std::shared_ptr<AssetPackage>;

/// One file of a package, on its way to becoming an asset.
struct AssetFile {
    /// The asset's name, without the extension.
    std::string name;
    /// The source it was packed from, such as "content/ui/MainUI.xml": for messages.
    std::string origin;
    std::string bytes;
    AssetPackagePtr package;
};

/// How a type is read from a package. A class of ours becomes an asset by having these two members:
///
///     static constexpr std::string_view kAssetExtension = ".xml";
///     static std::shared_ptr<T> FromAsset(AssetFile file);  // throws, or gives null, if the bytes are bad
template <class T>
struct AssetFormat {
    static constexpr std::string_view kExtension = T::kAssetExtension;
    static std::shared_ptr<T> Read(AssetFile file) { return T::FromAsset(std::move(file)); }
};

/// Whether the cache keeps an asset of this format until the next release, or only while someone uses it. A format
/// says `static constexpr bool kKept = false;` for assets that are large and cheap to read again.
template <class Format>
constexpr bool IsKept() {
    if constexpr (requires { Format::kKept; }) {
        return Format::kKept;
    } else {
        return true;
    }
}

/// A zip file of named assets. It holds no file open but while `KeepOpen` asks it to, and assets stay valid when it is
/// dropped.
class AssetPackage : public std::enable_shared_from_this<AssetPackage> {
public:
    /// Reads the table of contents. Throws `std::runtime_error` if the file is no package. See `Assets::OpenPackage`.
    AssetPackage(std::string name, std::filesystem::path file, std::weak_ptr<AssetCache> cache);

    const std::string& Name() const { return mName; }
    /// The names of its files, with their extensions.
    std::vector<std::string> Files() const;

    /// The asset, shared with all who loaded it before. Null if the package has none of that name and type, or if it
    /// is damaged (which is logged).
    template <class T>
    std::shared_ptr<T> Load(std::string_view name) {
        using Format = AssetFormat<std::remove_const_t<T>>;
        const auto read = [](AssetFile file) -> std::shared_ptr<const void> { return Format::Read(std::move(file)); };
        return std::static_pointer_cast<T>(
            std::const_pointer_cast<void>(Load(name, Format::kExtension, typeid(T), read, IsKept<Format>())));
    }

    /// One file's bytes, not cached. Throws `std::runtime_error` if it is missing or damaged.
    std::string Read(const std::string& fileName) const;
    /// While the handle lives, reads share one open file rather than each opening it again: for reading many files.
    [[nodiscard]] std::shared_ptr<const void> KeepOpen() const;

private:
    using Reader = std::shared_ptr<const void> (*)(AssetFile);
    std::shared_ptr<const void> Load(std::string_view name, std::string_view extension, std::type_index type,
                                     Reader read, bool keep);

    std::string mName;
    std::filesystem::path mFile;
    std::weak_ptr<AssetCache> mCache;
    /// The origin of each file, by its name.
    std::map<std::string, std::string> mOrigins;
    mutable std::weak_ptr<zip> mKeptOpen;
};

}  // namespace dusk
