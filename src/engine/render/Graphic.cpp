/*
 * Keeps a widget's mesh between frames and hands it to the draw list, with the colours passed
 * beside it, so a new colour needs no rebuild. Drawing goes through GetMesh, which builds again
 * only when the mesh is marked or the node's rectangle has changed. Content changes set that mark
 * and also notify the listener.
 */
#include "engine/render/Graphic.h"

#include "engine/core/Services.h"
#include "engine/scene/Attributes.h"

namespace dusk {

void Graphic::Load(Attributes& attributes) {
    attributes("color", color);
    attributes("raycast", raycastTarget);
    attributes("shader", material);
    attributes("decoration", decoration);
    attributes("plateFor", plateFor);
}

void Graphic::CopyState(const Component& original) {
    const auto& other = static_cast<const Graphic&>(original);
    color = other.color;
    tint = other.tint;
    raycastTarget = other.raycastTarget;
    material = other.material;
    decoration = other.decoration;
    plateFor = other.plateFor;
}

void Graphic::Draw(DrawList& list) {
    // Returns before GetMesh, so a marked mesh stays unbuilt while the graphic is invisible.
    if (color.a <= 0) return;
    const Mesh& mesh = GetMesh();
    list.Add(mesh, GetNode()->World(), {.texture = MainTexture(), .material = material.get(), .tint = color * tint});
}

Tween Graphic::FadeTo(float alpha, float seconds) {
    return TweenTo(this, [this] { return color.a; }, [this](float value) { color.a = value; }, alpha, seconds);
}

Tween Graphic::ColorTo(Color target, float seconds) {
    return TweenTo(this, [this] { return color; }, [this](Color value) { color = value; }, target, seconds);
}

void Graphic::CrossFadeColor(Color target, float seconds, bool useAlpha) {
    mCrossFade.Kill();
    // The fade then starts and ends at the same alpha, and only red, green and blue move.
    if (!useAlpha) target.a = tint.a;
    if (seconds <= 0) {
        tint = target;
        return;
    }
    mCrossFade = TweenValue(this, tint, target, seconds, [this](Color value) { tint = value; }).SetEase(Ease::Linear);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds) { CrossFadeColor(tint.WithAlpha(alpha), seconds); }

const Mesh& Graphic::GetMesh() {
    const Rect rect = GetNode()->LocalRect();
    if (!mMeshDirty && rect == mMeshRect) return mMesh;
    // Cleared before building, so a mark made by BuildMesh or an effect survives and causes
    // another build at the next call.
    mMeshDirty = false;
    mMeshRect = rect;

    mMesh.Clear();
    BuildMesh(mMesh, rect);
    // Effects run in component order, each reshaping what the one before it left.
    for (const auto& component : GetNode()->ComponentList()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->IsActiveAndEnabled()) effect->ModifyMesh(mMesh);
    }
    FinishMesh(mMesh);
    return mMesh;
}

void Graphic::MarkContentChanged() {
    mMeshDirty = true;
    const GraphicListener* listener = Services::Find<GraphicListener>();
    if (listener && GetNode()) listener->contentChanged(*GetNode());
}

void MeshEffect::MarkGraphicDirty() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->MarkMeshDirty();
}

}  // namespace dusk
