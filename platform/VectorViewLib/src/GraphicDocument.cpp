/*
 * Keeps a schematic's drawables and converts them to and from a byte image, and to SVG text. The
 * image is a 16-byte header (magic, version, background, count) followed by one record per
 * drawable: a kind byte, then a sized block of its fields. Image writes this layout and
 * OpenDocument reads it back, so the two must change together. The document owns its drawables:
 * Reset deletes them, and both a successful load and the destructor go through Reset.
 */
#include "ImageFormat.h"
#include "VectorViewLib/CGraphicDocument.h"

#include "Win32/Platform.h"
#include "Win32/ZvFile.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

using namespace VectorViewLib::detail;

namespace
{
constexpr BYTE kMagic[4] = {'Z', 'V', 'V', 'G'};
constexpr std::uint32_t kVersion = 1;

// These numbers are stored in images, so each must match what the class returns from GetImageKind.
// An unknown kind gives null, which the reader takes as a record to skip.
std::unique_ptr<CDrawable> MakeDrawable(BYTE kind)
{
    switch (kind)
    {
    case 1:
        return std::make_unique<CLine>();
    case 2:
        return std::make_unique<CCircle>();
    case 3:
        return std::make_unique<CArc>();
    case 4:
        return std::make_unique<CPLine>();
    case 5:
        return std::make_unique<CText>();
    case 6:
        return std::make_unique<CTextParm>();
    case 7:
        return std::make_unique<CCombRect>();
    case 8:
        return std::make_unique<CCenterPoint>();
    default:
        return nullptr;
    }
}

std::string Image(const CArray<CDrawable*>& drawables, unsigned long background)
{
    ImageWriter out;
    out.Raw(kMagic, sizeof kMagic);
    out.U32(kVersion);
    out.U32((std::uint32_t)background);
    std::uint32_t count = 0;
    // Null entries are left out here as in the loop below; a count that differs from the records
    // written would make the image unreadable.
    for (const CDrawable* d : drawables)
        count += d ? 1 : 0;
    out.U32(count);
    for (const CDrawable* d : drawables)
    {
        if (!d)
            continue;
        // Filled aside first because the block's size is written before its bytes; that size lets
        // a reader step over a kind it does not know.
        ImageWriter own;
        d->WriteImage(own);
        out.U8(d->GetImageKind());
        out.Sized(own.Data(), own.Size());
    }
    return out.Take();
}
} // namespace

CGraphicDocument::~CGraphicDocument()
{
    Reset();
}

CDrawable* CGraphicDocument::AddDrawable(CDrawable* drawable)
{
    // From here on the document deletes the drawable, so the caller must neither delete it nor add
    // the same pointer twice.
    if (drawable)
        m_drawables.Add(drawable);
    return drawable;
}

void CGraphicDocument::Reset()
{
    for (CDrawable* d : m_drawables)
        delete d;
    m_drawables.RemoveAll();
    m_nBKColor = DefaultBKColor;
}

int CGraphicDocument::OpenDocument(CMemFile* file)
{
    if (!file)
        return 0;
    const ULONGLONG position = file->GetPosition();
    std::vector<BYTE> image((size_t)file->GetLength());
    file->SeekToBegin();
    if (!image.empty())
        file->Read(image.data(), (UINT)image.size());
    // Restored before parsing, so the caller's position is kept even when the image is rejected.
    file->Seek((LONGLONG)position, CFile::begin);
    return OpenDocument(image.data(), (long)image.size());
}

int CGraphicDocument::OpenDocument(const void* image, long length)
{
    // Four header fields of 4 bytes each make 16, the size of an image without drawables.
    if (!image || length < 16)
        return 0;
    const BYTE* begin = static_cast<const BYTE*>(image);
    ImageReader in(begin, begin + length);
    BYTE magic[4] = {};
    in.Raw(magic, sizeof magic);
    std::uint32_t version = 0, background = 0, count = 0;
    if (std::memcmp(magic, kMagic, 4) != 0 || !in.U32(version) || version < 1 || !in.U32(background) ||
        !in.U32(count))
        return 0;
    // Built aside, so that a damaged image leaves the document as it was.
    std::vector<std::unique_ptr<CDrawable>> read;
    for (std::uint32_t i = 0; i < count; ++i)
    {
        BYTE kind = 0;
        const BYTE* own = nullptr;
        size_t size = 0;
        if (!in.U8(kind) || !in.Sized(own, size))
            return 0;
        std::unique_ptr<CDrawable> d = MakeDrawable(kind);
        if (!d)
            continue; // a kind of a newer image
        ImageReader fields(own, own + size);
        if (!d->ReadImage(fields))
            return 0;
        read.push_back(std::move(d));
    }
    // Reset also restores the default background, so the image's colour has to be set after it.
    Reset();
    m_nBKColor = background;
    for (auto& d : read)
        m_drawables.Add(d.release());
    return 1;
}

int CGraphicDocument::StoreToMemFile(CMemFile* file) const
{
    if (!file)
        return 0;
    const std::string bytes = Image(m_drawables, m_nBKColor);
    file->Write(bytes.data(), (UINT)bytes.size());
    return 1;
}

int CGraphicDocument::StoreToBuffer(BYTE*& image, long& length) const
{
    const std::string bytes = Image(m_drawables, m_nBKColor);
    // The caller owns this array and must release it with delete[].
    image = new BYTE[bytes.size()];
    std::memcpy(image, bytes.data(), bytes.size());
    length = (long)bytes.size();
    return 1;
}

int CGraphicDocument::GetExtents(CGePoint2d& min, CGePoint2d& max) const
{
    bool any = false;
    for (const CDrawable* d : m_drawables)
        if (d)
            d->AddExtents(min, max, any);
    return any ? 1 : 0;
}

CString CGraphicDocument::GetSvgText() const
{
    // Without drawables this square stays: the margin is 100 * 0.05 + 10 = 15, so the view box is
    // -15 -115 130 130. The y is the negated top edge, since SVG counts y downwards. The fixed 10
    // keeps w above zero even for a single point, which the division for the height relies on.
    CGePoint2d min(0, 0), max(100, 100);
    GetExtents(min, max);
    const double margin = std::max(max.x - min.x, max.y - min.y) * 0.05 + 10.0;
    const double x = min.x - margin, y = -(max.y + margin);
    const double w = max.x - min.x + 2 * margin, h = max.y - min.y + 2 * margin;
    SvgWriter svg;
    std::wstring& out = svg.Out();
    out += L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += L"<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + SvgWriter::Number(x) + L" " +
           SvgWriter::Number(y) + L" " + SvgWriter::Number(w) + L" " + SvgWriter::Number(h) + L"\" width=\"" +
           SvgWriter::Number(800) + L"\" height=\"" + SvgWriter::Number(800 * h / w) + L"\">\n";
    out += L"<rect x=\"" + SvgWriter::Number(x) + L"\" y=\"" + SvgWriter::Number(y) + L"\" width=\"" +
           SvgWriter::Number(w) + L"\" height=\"" + SvgWriter::Number(h) + L"\"" +
           SvgWriter::Fill(m_nBKColor) + L"/>\n";
    out += L"<g stroke-width=\"" + SvgWriter::Number(std::max(w, h) / 400) + L"\">\n";
    for (const CDrawable* d : m_drawables)
        if (d && d->GetIsShow())
            d->WriteSvg(svg);
    out += L"</g>\n</svg>\n";
    return CString(out);
}

int CGraphicDocument::SaveSvgFile(const CString& path) const
{
    const CString svg = GetSvgText();
    const std::string utf8 = Win32::ToUtf8(std::wstring_view(svg.GetString(), (size_t)svg.GetLength()));
    return Win32::WriteWholeFile(Win32::NativePath(path.GetString()), utf8) ? 1 : 0;
}
