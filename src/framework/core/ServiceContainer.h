#pragma once

#include "framework/core/MonoSingleton.h"

namespace dusk {

class CardController;
class GameController;

/// Holds the running battle's two controllers. Both read as empty outside a battle.
class ServiceContainer : public MonoSingleton<ServiceContainer> {
public:
    const Ref<GameController>& GameControllerAdapter() const { return mGameController; }
    const Ref<CardController>& CardControllerAdapter() const { return mCardController; }

    void SetGameController(Ref<GameController> controller) { mGameController = std::move(controller); }
    void SetCardController(Ref<CardController> controller) { mCardController = std::move(controller); }

private:
    Ref<GameController> mGameController;
    Ref<CardController> mCardController;
};

}  // namespace dusk
