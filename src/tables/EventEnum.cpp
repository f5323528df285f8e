/*
 * Names an event kind through the enumerators described here.
 */
#include "tables/EventEnum.h"

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_to_string.hpp>

namespace dusk {

BOOST_DESCRIBE_ENUM(EventEnum, Monster, Box, Merchant, Spring, Camping, Recycle, Forging, Select, Divination, Random,
                    Story, Global)

std::string ToString(EventEnum kind) {
    const std::string number = std::to_string(static_cast<int>(kind));
    // An undescribed value such as 42 gives "42"; the returned string copies the text before
    // `number` is destroyed.
    return boost::describe::enum_to_string(kind, number.c_str());
}

}  // namespace dusk
