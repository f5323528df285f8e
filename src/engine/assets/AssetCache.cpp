/*
 * Hands out loaded assets by key through weak references, with a strong one beside it for those
 * that are kept between releases.
 */
#include "engine/assets/AssetCache.h"

#include "engine/core/Log.h"

namespace dusk {

std::shared_ptr<const void> AssetCache::Find(const Key& key) {
    const auto found = mEntries.find(key);
    if (found == mEntries.end()) return nullptr;
    std::shared_ptr<const void> asset = found->second.known.lock();
    // An asset that outlived a release in someone's hands is kept again once it is asked for.
    if (found->second.keep) found->second.kept = asset;
    return asset;
}

void AssetCache::Add(const Key& key, const std::shared_ptr<const void>& asset, bool keep) {
    mEntries[key] = {asset, keep ? asset : nullptr, keep};
}

void AssetCache::Release() {
    for (auto& [key, entry] : mEntries) entry.kept.reset();
    // Entries can expire only now that the cache's own references are gone.
    std::erase_if(mEntries, [](const auto& pair) { return pair.second.known.expired(); });
}

void AssetCache::Report(const std::string& problem) {
    if (mReported.insert(problem).second) Log::Error("{}", problem);
}

}  // namespace dusk
