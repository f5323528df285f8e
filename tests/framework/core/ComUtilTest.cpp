/*
 * Checks that stored preferences come back with their own type, and that an absent key yields the
 * caller's fallback.
 */
#include "framework/core/ComUtil.h"

#include "support/engine/WidgetTest.h"

namespace dusk {
namespace {

using ComUtilTest = WidgetTest;

TEST_F(ComUtilTest, PreferencesKeepTheirTypeAndRefuseAnEmptyKey) {
    ComUtil::SetPlayerLocalData("volume", 0.1f);
    ComUtil::SetPlayerLocalData("count", 3);
    // The refused write leaves only a log entry, so reading this key below gives the fallback.
    ComUtil::SetPlayerLocalData("", "lost");
    EXPECT_EQ(ComUtil::GetPlayerLocalData("volume", 1.f), 0.1f);
    EXPECT_EQ(ComUtil::GetPlayerLocalData("count", 0), 3);
    EXPECT_EQ(ComUtil::GetPlayerLocalData("absent", 2.5f), 2.5f);
    EXPECT_EQ(ComUtil::GetPlayerLocalData("", "fallback"), "fallback");
    EXPECT_TRUE(Logged("保存的数据有问题"));
}

}  // namespace
}  // namespace dusk
