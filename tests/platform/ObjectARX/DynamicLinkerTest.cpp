// The host's dynamic linker. Invariants: an application is locked from its load until it
// unlocks itself, and the lock state answered for its file name is the one recorded.
#include "ObjectARX/AcRx.h"
#include "Win32/Platform.h"

#include <gtest/gtest.h>

TEST(DynamicLinker, AnswersTheRecordedLockStateForAnApplicationsPathOrFileName)
{
    AcRxDynamicLinker* linker = acrxDynamicLinker;
    int first = 0, second = 0; // two applications' ids
    linker->addApplication(&first, L"/opt/app/libFirst.so");
    linker->addApplication(&second, L"/opt/app/libSecond.so");
    EXPECT_TRUE(linker->isApplicationLocked(L"/opt/app/libFirst.so")); // locked from its load
    ASSERT_TRUE(linker->unlockApplication(&first));

    const struct
    {
        const wchar_t* name;
        bool locked;
    } cases[] = {
        {L"/opt/app/libFirst.so", false},
        {L"LIBFIRST.SO", false},
        {L"libsecond.so", true},
        {L"/opt/app/LIBSECOND.SO", true},
        {L"libThird.so", false}, // not loaded
        {L"libFirst", false},
        {L"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linker->isApplicationLocked(c.name), c.locked) << Win32::ToUtf8(c.name);
    EXPECT_FALSE(linker->isApplicationLocked(nullptr));

    ASSERT_TRUE(linker->lockApplication(&first));
    EXPECT_TRUE(linker->isApplicationLocked(L"libFirst.so"));
    linker->forget(&first);
    linker->forget(&second);
    EXPECT_FALSE(linker->isApplicationLocked(L"libSecond.so"));
}
