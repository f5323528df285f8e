#include "playtest/Tour.h"

#include <sstream>

namespace dusk {
namespace {

// Two pictures under one name: the second would replace the first.
DUSK_TOUR_STOP(TourTestRepeatedName) {
    tour.Picture("TourTestPicture", 0);
    tour.Picture("TourTestPicture", 0);
}

TEST(TourTest, FailsOnAPictureNameTakenTwice) {
    std::ostringstream out;
    int pictures = 0;
    const bool passed = Tour::Run({}, [&](Tour&, std::string_view) { ++pictures; }, "TourTestRepeatedName", out);
    EXPECT_FALSE(passed);
    EXPECT_EQ(pictures, 1);
    EXPECT_THAT(out.str(), testing::HasSubstr("TourTestRepeatedName failed: a second picture named TourTestPicture"));
}

}  // namespace
}  // namespace dusk
