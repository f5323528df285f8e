/*
 * Draws SVG sources as WebP, either as one package per picture or as sprites packed onto the pages
 * of an atlas. The planning functions take sources, claim their names and add packages, whose
 * `make` does the drawing later. For an atlas, sprites are measured, drawn in parallel through the
 * cache, placed on pages and listed in one index. Sources are held by pointer, so the plan's
 * source list has to outlive the packages.
 */
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "pack/Plan.h"
#include "pack/Raster.h"

namespace dusk::pack {

namespace {

// Part of the package inputs and of the key of each cached sprite. Change it whenever the drawing
// or the index format changes, or old results stay in use.
constexpr const char* kMethod = "pictures 1";
constexpr int kPageSide = 2048;
/// Each sprite's edge is repeated this far, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;

/// One line of the index that `SpriteAtlas` reads. There y runs up.
std::string IndexLine(const std::string& sprite, const std::string& page, int left, int top, const PictureInfo& info) {
    const auto [width, height] = info.size;
    std::ostringstream line;
    line << std::quoted(sprite) << ' ' << std::quoted(page);
    for (const int texels : {left, top, info.texelWidth, info.texelHeight}) line << ' ' << texels;
    // The pivot becomes a fraction of the size and is flipped: a pivot y of 25 in a height of 100
    // gives 0.75. The border, held as left, top, right, bottom, is written as left, bottom, right,
    // top.
    for (const float number : {width, height, info.pivot[0] / width, 1 - (info.pivot[1] / height), info.border[0],
                               info.border[3], info.border[2], info.border[1]}) {
        line << ' ' << number;
    }
    return line.str() + '\n';
}

std::vector<PackedFile> MakePicture(const Source& svg) {
    const PictureInfo info(svg);
    const std::string name = svg.Name();
    return {{name + ".picture", svg.origin, IndexLine(name, name, 0, 0, info)},
            {name + ".webp", svg.origin, EncodeWebp(Rasterise(svg, info), Fidelity::Close)}};
}

/// Places as many of the boxes as fit a page, takes them out of `waiting` and returns them.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    std::vector<stbrp_node> nodes(kPageSide);
    // Tries sides of 256, 512, 1024 and 2048 and stops at the first that holds all boxes. If even
    // the last does not, its partial result stands and the rest wait for another page. One node
    // per texel of width keeps stb from running out of nodes.
    for (int side = 256; side <= kPageSide; side *= 2) {
        stbrp_context context;
        stbrp_init_target(&context, side, side, nodes.data(), side);
        if (stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size())) != 0) break;
    }
    const auto isPlaced = [](const stbrp_rect& box) { return box.was_packed != 0; };
    std::vector<stbrp_rect> placed;
    std::ranges::copy_if(waiting, std::back_inserter(placed), isPlaced);
    std::erase_if(waiting, isPlaced);
    return placed;
}

Raster ComposePage(const std::vector<stbrp_rect>& boxes, const std::vector<Raster>& sprites) {
    int width = 0;
    int height = 0;
    for (const stbrp_rect& box : boxes) {
        width = std::max(width, box.x + box.w);
        height = std::max(height, box.y + box.h);
    }
    Raster page(width, height);
    for (const stbrp_rect& box : boxes) {
        const Raster& sprite = sprites[box.id];
        for (int y = 0; y < box.h; ++y) {
            for (int x = 0; x < box.w; ++x) {
                // Clamping repeats the edge: a sprite 10 wide has a box of 14, where x 0 and 1
                // read column 0, and x 12 and 13 read column 9.
                page.At(box.x + x, box.y + y) = sprite.At(std::clamp(x - kMargin, 0, sprite.width - 1),
                                                          std::clamp(y - kMargin, 0, sprite.height - 1));
            }
        }
    }
    return page;
}

std::vector<PackedFile> MakeAtlas(const std::string& atlas, const std::vector<const Source*>& svgs,
                                  const Cache& cache) {
    std::vector<PictureInfo> infos;
    std::vector<stbrp_rect> waiting;
    for (const Source* svg : svgs) {
        const PictureInfo& info = infos.emplace_back(*svg);
        stbrp_rect box{};
        // Indexes `svgs`, `infos` and `sprites` alike, and stays valid when `FillPage` moves boxes
        // about.
        box.id = static_cast<int>(waiting.size());
        box.w = info.texelWidth + 2 * kMargin;
        box.h = info.texelHeight + 2 * kMargin;
        // The page loop below relies on this to end: a box that fits an empty page lets each
        // `FillPage` place at least one.
        if (std::max(box.w, box.h) > kPageSide) svg->Fail("too large for an atlas; move it to art/pictures");
        waiting.push_back(box);
    }

    std::vector<Raster> sprites(svgs.size());
    ParallelFor(svgs.size(), [&](std::size_t i) {
        // Lossless, since the page is encoded once more. Keyed by the sprite's own bytes, so a
        // change to one sprite redraws only that one.
        const auto draw = [&] { return EncodeWebp(Rasterise(*svgs[i], infos[i]), Fidelity::Exact); };
        sprites[i] = DecodeWebp(cache.Get(kMethod + svgs[i]->bytes, draw));
    });

    std::vector<PackedFile> files;
    std::string index;
    while (!waiting.empty()) {
        // Only pages are in `files` so far, so its size numbers the next one: "ui.0", then "ui.1".
        const std::string page = atlas + '.' + std::to_string(files.size());
        const auto boxes = FillPage(waiting);
        for (const stbrp_rect& box : boxes) {
            index += IndexLine(svgs[box.id]->Name(), page, box.x + kMargin, box.y + kMargin, infos[box.id]);
        }
        files.push_back({page + ".webp", "", EncodeWebp(ComposePage(boxes, sprites), Fidelity::Exact)});
    }
    files.push_back({atlas + ".atlas", "", index});
    return files;
}

void PlanSinglePictures(Plan& plan, const char* folder, const std::string& prefix) {
    for (const Source* svg : plan.Take(folder, {".svg"})) {
        const std::string name = svg->Name();
        if (!plan.Claim(prefix + " picture", name, *svg)) continue;
        plan.Add(prefix + name, {name + ".picture", name + ".webp"},
                 {kMethod + Fingerprint(*svg), [svg] { return MakePicture(*svg); }});
    }
}

void PlanAtlases(Plan& plan) {
    std::map<std::string, std::vector<const Source*>> atlases;
    for (const Source* svg : plan.Take("art/sprites", {".svg"})) {
        // The third part of the path names the atlas: "art/sprites/ui/ok.svg" goes to "ui", while
        // "art/sprites/logo.svg" goes to "logo".
        const std::string atlas = std::next(svg->path.begin(), 2)->stem().string();
        if (!plan.Claim("sprite", svg->Name(), *svg)) continue;
        atlases[atlas].push_back(svg);
        plan.manifest.atlasOfSprite[svg->Name()] = atlas;
    }
    for (const auto& [atlas, svgs] : atlases) {
        std::string inputs = kMethod;
        for (const Source* svg : svgs) inputs += Fingerprint(*svg);
        // Only the index is findable, as it names the pages itself. `svgs` is copied because the
        // map is gone when `make` runs.
        plan.Add("atlas_" + atlas, {atlas + ".atlas"},
                 {inputs, [atlas, svgs, &cache = plan.cache] { return MakeAtlas(atlas, svgs, cache); }});
    }

    std::string pairs;
    for (const auto& [sprite, atlas] : plan.manifest.atlasOfSprite) {
        pairs.append(pairs.empty() ? "" : ",").append(sprite).append("#").append(atlas);
    }
    plan.AddFile("sobjs_sprites2atlas", {"Sprites2Atlas.txt", "", pairs});
}

}  // namespace

void PlanPictures(Plan& plan) {
    PlanAtlases(plan);
    // In this order, since a bare name leads to the first package that has it.
    PlanSinglePictures(plan, "art/pictures", "indival_");
    PlanSinglePictures(plan, "art/items", "item_");
}

}  // namespace dusk::pack
