#pragma once

#include "battle/rules/BufferData.h"

namespace dusk {

/// The trigger queries: which of a fighter's buffers fire at a moment. Some draw at random or count on the buffer, so
/// ask each once per moment. A buffer that is to fire several times is listed as often.
namespace BufferParse {

// The start of the owner's turn.
BufferList RoundStartHPPercent(const BufferList& buffers, int nowHp, int maxHP);
BufferList GetBeforeActionStartBuffers(const BufferList& buffers);
BufferList RoundStartEnemyBufferPercentBuffers(const BufferList& buffers, const BufferList& enemyBuffers);
BufferList NotBeHitLastBuffers(const BufferList& buffers, const PlayerData& player);

// The end of the owner's turn.
BufferList RoundEndByCardUse(const BufferList& buffers, const PlayerData& player);
BufferList GetAfterActionStartBuffers(const BufferList& buffers);

// Cards. `cardIndex` counts the plays of the turn from 1.
BufferList PlayOutCardActionsBuffers(const BufferList& buffers, int cardIndex, int cardType);
BufferList EnemyPlayCardBuffers(const BufferList& buffers, int cardIndex, int cardType);
BufferList FromDiscardDrawActionsBuffers(const BufferList& buffers);

// Hits and HP.
BufferList GetBeHitActionsBuffers(const BufferList& buffers, int hitIndex, int hitVal);
BufferList GetLoseHpActionsBuffers(const BufferList& buffers, bool fromEnemy, int loseIndex, int loseVal);
BufferList LoseHPBuffers(const BufferList& buffers, int loseHP, const PlayerData& player);
BufferList HPCheckBuffers(const BufferList& buffers, const PlayerData& player);
BufferList DealDamageToEnemyBuffers(const BufferList& buffers);
BufferList EnemyLoseHPByCard(const BufferList& buffers, int cardID);
BufferList WhenDeadBuffers(const BufferList& buffers);

// Buffers coming and going. `source` is 1 when the owner got the buffer and 2 when its opponent did.
BufferList AddBufferToOthersActionsBuffers(const BufferList& buffers, int id);
BufferList AfterBufferAdd(const BufferList& buffers, int source, int bufferID);
BufferList AddTriggerBuffers(const BufferList& buffers);
BufferList ClearBufferActionBuffers(const BufferList& buffers);

}  // namespace BufferParse

}  // namespace dusk
