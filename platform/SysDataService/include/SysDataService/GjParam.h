#pragma once
// Names of the rebar run's component parameters that code addresses directly, by the
// component family they belong to.
#include "MFC/Afx.h"

namespace GjParam
{
namespace LiangParam // beams
{
constexpr LPCTSTR strTqd = _T("tqd");   // concrete strength
constexpr LPCTSTR strqtgj = _T("qtgj"); // other bars, computed by the code of practice
} // namespace LiangParam
namespace WallParam // walls and the beams filed with them (302 to 309)
{
constexpr LPCTSTR strQh = _T("qh"); // the wall's thickness (墙厚)
} // namespace WallParam
namespace Zs // rooms and finishes: the finishes a room chooses, each a component id
{
constexpr LPCTSTR strTnqm = _T("tnqm"); // skirting (踢脚) wall face
constexpr LPCTSTR strZnqm = _T("znqm"); // dado (墙裙) wall face
constexpr LPCTSTR strQnqm = _T("qnqm"); // inner wall face
constexpr LPCTSTR strLdm = _T("ldm");   // floor face
constexpr LPCTSTR strTp = _T("tp");     // ceiling
constexpr LPCTSTR strQq = _T("qq");     // dado
constexpr LPCTSTR strTjx = _T("tjx");   // skirting line
} // namespace Zs
namespace Jc // foundations
{
constexpr LPCTSTR strJctqd = _T("jctqd"); // the foundation's concrete strength
constexpr LPCTSTR strDctqd = _T("dctqd"); // the cushion's concrete strength
} // namespace Jc
namespace ZhuParam // columns
{
constexpr LPCTSTR strkjzh = _T("kjzh"); // the frame column's corner bars
} // namespace ZhuParam
namespace Mcd // door and window openings
{
constexpr LPCTSTR strDkjj = _T("dkjj"); // the opening's reinforcing bars
} // namespace Mcd
namespace BanDong // slab openings
{
constexpr LPCTSTR strBdjqj = _T("bdjqj"); // the opening's reinforcing bars
} // namespace BanDong
} // namespace GjParam
