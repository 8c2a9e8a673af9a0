/*
 * Loads the test module as a host application for the lifetime of one object; a failed load is
 * reported as a test failure, leaving nothing to unload.
 */
#include "SharedResourceModule.h"

#include "ObjectARX/Host.h"
#include "Win32/ZvText.h"

#include <gtest/gtest.h>

namespace zvtest
{
SharedResourceModuleLoaded::SharedResourceModuleLoaded()
{
    std::wstring error;
    m_module = ArxHost::LoadApplication(Win32::FromUtf8(ZV_SHARED_RESOURCE_TEST_MODULE), &error);
    EXPECT_NE(m_module, nullptr) << Win32::ToUtf8(error);
}

SharedResourceModuleLoaded::~SharedResourceModuleLoaded()
{
    if (m_module)
        ArxHost::UnloadApplication(m_module);
}
} // namespace zvtest
