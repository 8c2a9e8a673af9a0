#pragma once
// The point-offset box: while a point is picked the user may type an x and a y offset
// into it, which the caller adds to the picked point. A singleton, UI thread.
class CManagePtOffset
{
public:
    static CManagePtOffset* Instance();
    static void Release();
    // Forgets the offset the user typed and hides the box, for the next pick.
    static void ClearUseCallBack();

    void SetDlgVisible(int visible) { m_nVisible = visible ? 1 : 0; }
    int IsDlgVisible() const { return m_nVisible; }
    // What the user typed (0, 0 when nothing).
    void GetPtOffset(double& dx, double& dy) const
    {
        dx = m_dx;
        dy = m_dy;
    }
    // The user types an offset into the box.
    void SetPtOffset(double dx, double dy)
    {
        m_dx = dx;
        m_dy = dy;
    }

private:
    CManagePtOffset() = default;
    double m_dx = 0.0;
    double m_dy = 0.0;
    int m_nVisible = 0;
    static CManagePtOffset* m_pInstance;
};
