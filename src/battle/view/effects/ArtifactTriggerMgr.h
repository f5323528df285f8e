#pragma once

#include "engine/scene/Node.h"

namespace dusk {

/// Pops up the icons of the hero's artifacts over his head as they fire, one after another.
class ArtifactTriggerMgr : public Component {
public:
    /// Only an artifact whose line has `IsFloat` is shown.
    void TriggerArtifact(int artifactID);

private:
    Routine ShowAll();
    void Show(int artifactID);
    Ref<Node> MakeItem();

    /// Free for reuse.
    std::deque<Ref<Node>> mQueArtifact;
    /// The first is showing.
    std::deque<int> mListShow;
};

}  // namespace dusk
