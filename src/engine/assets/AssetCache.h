#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <typeindex>

namespace dusk {

/// Keeps loaded assets until `Release`, and after that knows them for as long as anyone uses them. An asset added
/// with `keep` false is only known, and goes as soon as nobody uses it.
class AssetCache {
public:
    /// Package, file and type.
    using Key = std::tuple<std::string, std::string, std::type_index>;

    std::shared_ptr<const void> Find(const Key& key);
    void Add(const Key& key, const std::shared_ptr<const void>& asset, bool keep = true);
    void Release();

    /// Logs a problem the first time only, since a missing picture may be asked for in every frame.
    void Report(const std::string& problem);

private:
    struct Entry {
        std::weak_ptr<const void> known;
        std::shared_ptr<const void> kept;
        bool keep = true;
    };

    std::map<Key, Entry> mEntries;
    std::set<std::string> mReported;
};

}  // namespace dusk
