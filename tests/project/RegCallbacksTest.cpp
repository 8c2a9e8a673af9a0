// The two callbacks that another module hands the registration service: the component-type
// refresh at the end of a batch and the query whether a host command is still waiting.
// One of each at a time, refused when null or already taken, and kept across the
// service's release.
#include "CRegGJ_GJInfo.h"
#include "HostSession.h"

#include <gtest/gtest.h>

namespace
{
int g_refreshes = 0;
void Refresh()
{
    ++g_refreshes;
}
void OtherRefresh() {}
int Waiting()
{
    return 1;
}
int NotWaiting()
{
    return 0;
}

class RegCallbacks : public ::testing::Test
{
protected:
    zvtest::HostSession host;
    void TearDown() override
    {
        CRegGJ_GJInfo::UnRegistReFreshComType2CallBack();
        CRegGJ_GJInfo::UnRegHasCmdWaiting();
    }
};
} // namespace

TEST_F(RegCallbacks, TheCommandQueryIsOneAtATimeAndAnsweredThroughTheService)
{
    EXPECT_EQ(CRegGJ_GJInfo::Instance()->HasCmdWating(), 0) << "none registered";
    EXPECT_EQ(CRegGJ_GJInfo::RegHasCmdWaiting(nullptr), 0);
    EXPECT_EQ(CRegGJ_GJInfo::Instance()->HasCmdWating(), 0);

    ASSERT_EQ(CRegGJ_GJInfo::RegHasCmdWaiting(&Waiting), 1);
    EXPECT_EQ(CRegGJ_GJInfo::RegHasCmdWaiting(&NotWaiting), 0) << "a second one waits for the withdrawal";
    EXPECT_EQ(CRegGJ_GJInfo::Instance()->HasCmdWating(), 1) << "the first one still answers";

    CRegGJ_GJInfo::Release();
    EXPECT_EQ(CRegGJ_GJInfo::Instance()->HasCmdWating(), 1) << "the release keeps it";

    EXPECT_EQ(CRegGJ_GJInfo::UnRegHasCmdWaiting(), 1);
    EXPECT_EQ(CRegGJ_GJInfo::Instance()->HasCmdWating(), 0);
    EXPECT_EQ(CRegGJ_GJInfo::UnRegHasCmdWaiting(), 1) << "withdrawing nothing is no error";
    ASSERT_EQ(CRegGJ_GJInfo::RegHasCmdWaiting(&NotWaiting), 1);
    EXPECT_EQ(CRegGJ_GJInfo::Instance()->HasCmdWating(), 0);
}

TEST_F(RegCallbacks, TheRefreshCallbackIsOneAtATimeAndKeptAcrossTheRelease)
{
    EXPECT_EQ(CRegGJ_GJInfo::RegistReFreshComType2CallBack(nullptr), 0);
    ASSERT_EQ(CRegGJ_GJInfo::RegistReFreshComType2CallBack(&Refresh), 1);
    EXPECT_EQ(CRegGJ_GJInfo::RegistReFreshComType2CallBack(&OtherRefresh), 0);
    EXPECT_EQ(CRegGJ_GJInfo::RegistReFreshComType2CallBack(&Refresh), 0) << "not even the same one twice";
    CRegGJ_GJInfo::Release();
    EXPECT_EQ(CRegGJ_GJInfo::RegistReFreshComType2CallBack(&OtherRefresh), 0) << "still registered";

    EXPECT_EQ(CRegGJ_GJInfo::UnRegistReFreshComType2CallBack(), 1);
    EXPECT_EQ(CRegGJ_GJInfo::UnRegistReFreshComType2CallBack(), 1);
    EXPECT_EQ(CRegGJ_GJInfo::RegistReFreshComType2CallBack(&OtherRefresh), 1);
}
