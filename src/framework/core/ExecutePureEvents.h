#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace dusk {

struct PureBaseEventData {};
struct PureNoneEventData : PureBaseEventData {};
struct PureBoolEventData : PureBaseEventData {
    PureBoolEventData(bool flag) : Flag(flag) {}
    /// True to show.
    bool Flag;
};

struct IPureEventSystemHandler {
    virtual ~IPureEventSystemHandler() = default;
};
struct IShowGoBackBtn : virtual IPureEventSystemHandler {
    virtual void GoBack(PureBoolEventData data) = 0;
};
struct IShowPlayerInfo : virtual IPureEventSystemHandler {
    virtual void ShowPlayerInfo(PureBoolEventData data) = 0;
};
struct IShowLeftBtn : virtual IPureEventSystemHandler {
    virtual void ShowLeftBtn(PureBoolEventData data) = 0;
};
struct IShowTheLastJudementInfo : virtual IPureEventSystemHandler {
    virtual void ShowTheLastJudementInfo(PureBoolEventData data) = 0;
};

/// The synchronous bus by which windows ask the run's bars to show or hide their parts:
///     ExecutePureEvents::Execute(&IShowGoBackBtn::GoBack, true);
namespace ExecutePureEvents {

inline constexpr auto ShowGoBackHandler = &IShowGoBackBtn::GoBack;
inline constexpr auto ShowPlayerInfoHandler = &IShowPlayerInfo::ShowPlayerInfo;
inline constexpr auto ShowLeftBtnHandler = &IShowLeftBtn::ShowLeftBtn;
inline constexpr auto ShowTheLastJudementInfoHandler = &IShowTheLastJudementInfo::ShowTheLastJudementInfo;

/// Files the handler, once, under every handler interface that it publicly implements.
void RegisterEvent(Object* handler);
void UnRegeisterEvent(Object* handler);

bool IsRegistered(const Ref<Object>& handler);
std::vector<Ref<Object>> Handlers();

/// Calls the operation on every handler of its interface, in the order they registered.
template <class Interface, class Data>
void Execute(void (Interface::*operation)(Data), std::type_identity_t<Data> data) {
    for (const Ref<Object>& registered : Handlers()) {
        const Ref<Interface> handler = registered.As<Interface>();
        if (handler && IsRegistered(registered)) (handler.Get()->*operation)(data);
    }
}

}  // namespace ExecutePureEvents
}  // namespace dusk
