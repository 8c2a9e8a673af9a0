#pragma once
// A scope in which the logic kernel keeps what it reads of the project's components, so
// that a run of redraws reads each component once. Scopes nest; what is kept is dropped
// when the outermost one ends.
class CKckjCacheCtrl
{
public:
    CKckjCacheCtrl();
    ~CKckjCacheCtrl();
    CKckjCacheCtrl(const CKckjCacheCtrl&) = delete;
    CKckjCacheCtrl& operator=(const CKckjCacheCtrl&) = delete;
    // 1 while a scope lives.
    static int IsActive();
};
