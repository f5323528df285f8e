#pragma once

#include <boost/describe/class.hpp>

namespace dusk {

/// A consumable item and how many of it the owner holds.
struct ItemData {
    int ID = 0;
    int number = 0;
};
BOOST_DESCRIBE_STRUCT(ItemData, (), (ID, number))

}  // namespace dusk
