// The axis-grid callback registry and the guard that unloads the axis grid for a run.
// Invariants: a stored rebuild or load callback is never replaced by a second one; an
// unload callback registered twice keeps the first and still reports 1; the callbacks
// outlive the registry's instance; the guard unloads at its start and loads at its end.
#include "CAxisHideCtrl.h"
#include "CManageAxisControl.h"
#include "HostSession.h"

#include <gtest/gtest.h>

#include <string>

using namespace zvtest;

namespace
{
std::string g_calls;
void RebuildA()
{
    g_calls += "rebuildA ";
}
void RebuildB()
{
    g_calls += "rebuildB ";
}
void LoadA()
{
    g_calls += "loadA ";
}
void LoadB()
{
    g_calls += "loadB ";
}
void UnloadA()
{
    g_calls += "unloadA ";
}
void UnloadB()
{
    g_calls += "unloadB ";
}

// The protected queries, as a module deriving from the registry reaches them.
struct RegistryProbe : CManageAxisControl
{
    static int LoadQuery(AxisCallBack& fn) { return CManageAxisControl::LoadAmCallBack(fn); }
    static int UnLoadQuery(AxisCallBack& fn) { return CManageAxisControl::UnLoadAmCallBack(fn); }
    static int ReBuildQuery(AxisCallBack& fn) { return CManageAxisControl::ReBuildAmCallBack(fn); }
};
} // namespace

class AxisRegistry : public ::testing::Test
{
protected:
    HostSession host;
    void SetUp() override
    {
        Clear();
        g_calls.clear();
    }
    void TearDown() override { Clear(); }
    static void Clear()
    {
        CManageAxisControl::UnRegistReBuildAmCallBack();
        CManageAxisControl::UnRegistLoadAmCallBack();
        CManageAxisControl::UnRegistUnLoadAmCallBack();
    }
};

TEST_F(AxisRegistry, RegisterAndRefuseRules)
{
    using Fn = CManageAxisControl::AxisCallBack;
    struct Case
    {
        const char* kind;
        int (*regist)(Fn);
        Fn first, second;
        void (*call)();
        int (*query)(Fn&);
        int secondResult;
        const char* expectedCall;
    };
    const Case cases[] = {
        {"rebuild", CManageAxisControl::RegistReBuildAmCallBack, RebuildA, RebuildB,
         [] { CManageAxisControl::ReBuildAmCallBack(); }, RegistryProbe::ReBuildQuery, 0, "rebuildA "},
        {"load", CManageAxisControl::RegistLoadAmCallBack, LoadA, LoadB,
         [] { CManageAxisControl::LoadAmCallBack(); }, RegistryProbe::LoadQuery, 0, "loadA "},
        {"unload", CManageAxisControl::RegistUnLoadAmCallBack, UnloadA, UnloadB,
         [] { CManageAxisControl::UnLoadAmCallBack(); }, RegistryProbe::UnLoadQuery, 1, "unloadA "},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        Fn stored = nullptr;
        EXPECT_EQ(c.query(stored), 0);
        g_calls.clear();
        c.call(); // nothing registered: nothing happens
        EXPECT_EQ(g_calls, "");
        EXPECT_EQ(c.regist(nullptr), 0);
        EXPECT_EQ(c.regist(c.first), 1);
        EXPECT_EQ(c.regist(c.second), c.secondResult);
        ASSERT_EQ(c.query(stored), 1);
        EXPECT_EQ(stored, c.first);
        c.call();
        EXPECT_EQ(g_calls, c.expectedCall);
    }
    EXPECT_EQ(CManageAxisControl::UnRegistReBuildAmCallBack(), 1);
    EXPECT_EQ(CManageAxisControl::UnRegistLoadAmCallBack(), 1);
    EXPECT_EQ(CManageAxisControl::UnRegistUnLoadAmCallBack(), 1);
    EXPECT_EQ(CManageAxisControl::UnRegistUnLoadAmCallBack(), 1); // nothing stored: still 1
    g_calls.clear();
    CManageAxisControl::ReBuildAmCallBack();
    CManageAxisControl::LoadAmCallBack();
    CManageAxisControl::UnLoadAmCallBack();
    EXPECT_EQ(g_calls, "");
}

TEST_F(AxisRegistry, TheGuardUnloadsTheAxisGridForItsScope)
{
    {
        CAxisHideCtrl none; // no callbacks: nothing at either end
    }
    EXPECT_EQ(g_calls, "");
    CManageAxisControl::RegistUnLoadAmCallBack(UnloadA);
    CManageAxisControl::RegistLoadAmCallBack(LoadA);
    CManageAxisControl::RegistReBuildAmCallBack(RebuildA);
    {
        CAxisHideCtrl guard;
        EXPECT_EQ(g_calls, "unloadA ");
        EXPECT_EQ(CManageAxisControl::CheckInstance(), 1);
    }
    EXPECT_EQ(g_calls, "unloadA loadA ");
}

TEST_F(AxisRegistry, CallbacksOutliveTheRegistrysInstanceAndTheModulesUnload)
{
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 0); // checking creates nothing
    CManageAxisControl::Instance();
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 1);
    CManageAxisControl::RegistLoadAmCallBack(LoadB);
    CManageAxisControl::Release();
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 0);
    CManageAxisControl::Instance();
    host.Unload(); // releases the instance
    EXPECT_EQ(CManageAxisControl::CheckInstance(), 0);
    CManageAxisControl::LoadAmCallBack();
    EXPECT_EQ(g_calls, "loadB ");
}
