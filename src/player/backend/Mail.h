#pragma once

#include <string>
#include <vector>

namespace dusk {

/// One system mail. What the back end left out is empty.
struct Mail {
    std::string id;
    std::string state;
    std::string title;
    std::string content;  ///< Rich text, with links.
    std::string startTime;
    std::string picture;  ///< The bytes of an image file.
    bool hasReward = false;
};

using MailList = std::vector<Mail>;

}  // namespace dusk
