#include "playtest/Tour.h"

#include <map>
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

// The stops of a tour draw with one display, which the game before each has drawn with, and must look as on their own.
TEST(TourTest, AStopLooksTheSameOnTheDisplayOfTheStopBefore) {
    using Pictures = std::map<std::string, Bitmap, std::less<>>;
    const auto keep = [](Pictures& pictures) {
        return [&pictures](Tour& tour, std::string_view name) { pictures.emplace(name, tour.Shoot()); };
    };
    std::ostringstream out;
    Pictures together, apart;
    ASSERT_TRUE(Tour::Run({}, keep(together), "Hourglass", out)) << out.str();
    for (const char* stop : {"HourglassShop", "TarotHourglasses"}) {
        ASSERT_TRUE(Tour::Run({}, keep(apart), stop, out)) << out.str();
    }
    ASSERT_EQ(together.size(), apart.size());
    ASSERT_GE(together.size(), 2u);
    for (const auto& [name, picture] : together) {
        EXPECT_TRUE(apart.contains(name) && apart.at(name).pixels == picture.pixels) << name;
    }
}

}  // namespace
}  // namespace dusk
