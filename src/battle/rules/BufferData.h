#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "tables/ArtifactTables.h"
#include "tables/AttrEnum.h"

namespace dusk {

class Node;
class PlayerData;

/// When a buffer loses stacks by itself: the values of its line's `con1` and `con2`.
enum class BufferDecay { EndOfTurn = 1, AfterFiring = 2, AfterAttack = 3, StartOfTurn = 5 };

/// One status effect on a fighter. Effects, decays and icons may still hold it after it has been removed.
class BufferData : public std::enable_shared_from_this<BufferData> {
public:
    explicit BufferData(const BuffInfoTable::Line& line) : ID(line.id), configRef(line) {}

    /// Changes the stacks, shows that, and passes the change on to the related buffers.
    void UpdateBuffer(PlayerData& player, int delta);
    /// Queues its effect and then its decay.
    void TriggerBuffer(PlayerData& source, PlayerData& target);

    /// What its modifiers add to an attribute.
    int GetProperty(AttrEnum attribute) const;
    /// The stacks that it loses at that moment, where 0 means all; nothing when it has no such rule.
    std::optional<int> DecayAt(BufferDecay moment) const;
    bool IsDebuffer() const { return configRef.type == 2; }

    const int ID;
    const BuffInfoTable::Line& configRef;
    /// The stacks.
    int num = 0;
    /// HP lost that has not yet fired it.
    int Param1 = 0;
    int CreatedCardIndex = 0;
    /// The round of its creation.
    int CreatedTime = 0;
    int CurRoundTriggerdTime = 0;
    /// Its icon. No rule reads this.
    Ref<Node> AttachedGO;

private:
    void ShowChange(PlayerData& player, int change);
};

using BufferPtr = std::shared_ptr<BufferData>;
using BufferList = std::vector<BufferPtr>;

}  // namespace dusk
