#include "SmallStack.h"

#include <gtest/gtest.h>
#include <pthread.h>

namespace zvtest
{
namespace
{
struct SmallStackRun
{
    std::function<void()> work;
    static void* Run(void* self)
    {
        static_cast<SmallStackRun*>(self)->work();
        return nullptr;
    }
};
} // namespace

void OnSmallStack(std::function<void()> work)
{
    SmallStackRun run{std::move(work)};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, 512 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attr, &SmallStackRun::Run, &run), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
}
} // namespace zvtest
