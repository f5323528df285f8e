/*
 * Changes the stacks of a status effect and carries the change on to the icon, the flying text,
 * the buffers that fire on growth and the related buffers. It also registers the effect's actions
 * and reads its attribute bonuses and decay rules from the table line. The buffer hands itself out
 * through `shared_from_this`, so it must be owned by a `shared_ptr` before its stacks change or it
 * fires.
 */
#include "battle/rules/BufferData.h"

#include "battle/rules/BufferParse.h"
#include "battle/rules/GameController.h"
#include "battle/rules/actions/Action.h"
#include "framework/core/Localize.h"

namespace dusk {

void BufferData::UpdateBuffer(PlayerData& player, int delta) {
    const int before = num;
    num = configRef.CanNegative > 0 ? num + delta : std::max(0, num + delta);
    // The change that really happened, not `delta`: 2 stacks with a `delta` of -5 end at 0 and
    // give -2. The display and the related buffers work with this -2.
    const int change = num - before;

    if (configRef.showIcon == 1) ShowChange(player, change);
    // The list holds this buffer alone, so it fires only if its own trigger is growth.
    if (change > 0) player.ProcessBuffer(BufferParse::AddTriggerBuffers({shared_from_this()}));
    for (const auto& [related, factor] : {std::pair(configRef.relBuffer1, configRef.relBufferFacter1),
                                          {configRef.relBuffer2, configRef.relBufferFacter2},
                                          {configRef.relBuffer3, configRef.relBufferFacter3}}) {
        if (related != 0) player.AddBuffer(related, change * factor);
    }
}

void BufferData::ShowChange(PlayerData& player, int change) {
    IBattlePresenter& queue = player.Battle().GameQueue();
    queue.CharaBuffer(player, ID, change);
    player.IsHero() ? queue.PlayerRefreshBuffer(shared_from_this()) : queue.EnemyRefreshBuffer(shared_from_this());

    // Such a buffer shows signed numbers both ways, like +3 with its name. The others show the
    // bare name, and only when they grow.
    const bool isCounter = configRef.type != 1 && !IsDebuffer();
    const std::string& name = configRef.name;
    if (isCounter && change != 0) {
        queue.FlyText(
            player, [&name, change] { return fmt::format("{:+} {}", change, Localize(name)); },
            change > 0 ? TextType::ZengYiStatus : TextType::FuMianStatus);
    } else if (change > 0) {
        queue.FlyText(
            player, [&name] { return Localize(name); }, IsDebuffer() ? TextType::FuMianStatus : TextType::ZengYiStatus);
    }
}

void BufferData::TriggerBuffer(PlayerData& source, PlayerData& target) {
    if (configRef.param10 != 0) {
        Register(GetBufferAction(configRef.param10, shared_from_this()), source, target,
                 {configRef.param11, configRef.param12, configRef.param13});
    }
    // Registered even when there is no effect above, so that a buffer with modifiers only gets
    // this step too. It comes second because siblings run in the order of their registration.
    Register(GetBufferAction(BufferActionEnum::AfterBufferTrigger, shared_from_this()), source, target);
}

int BufferData::GetProperty(AttrEnum attribute) const {
    const int id = static_cast<int>(attribute);
    const int each = (configRef.prop1 == id ? configRef.propVal1 : 0) +
                     (configRef.prop2 == id ? configRef.propVal2 : 0) +
                     (configRef.prop3 == id ? configRef.propVal3 : 0);
    // Mode 0 gives a flat bonus and mode 1 one for each stack: a value of 3 at 4 stacks gives 12.
    // Slots that name the same attribute add up.
    return configRef.propMode == 0 ? each : configRef.propMode == 1 ? each * num : 0;
}

std::optional<int> BufferData::DecayAt(BufferDecay moment) const {
    // When both rules name the same moment, the first wins.
    if (configRef.con1 == static_cast<int>(moment)) return configRef.con1Param;
    if (configRef.con2 == static_cast<int>(moment)) return configRef.con2Param;
    return std::nullopt;
}

}  // namespace dusk
