#pragma once
// The project of the benchmarks over floor drawings: a host with the module loaded, a
// project of floors whose drawings hold a component entity for each of the floor's
// components, and a components table with every component, in temporary folders.
//
// Floor f's component i has the id kFirstComId + (f - 1) * perFloor + i, one of five types
// in turn (columns, beams, walls, slabs, doors), each drawn with its class on its type's
// layer of the layer table; its name is the type's prefix and f * 100000 + i.
#include "MFC/Afx.h"
#include "ObjectARX/Host.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zvbench
{
struct ProjectShape
{
    int floors = 30;
    int perFloor = 5000;
    // The first entity of each floor carries a name its component does not have.
    bool firstNameWrong = true;
    // Every this many entities one carries the id of no component (0: none does).
    int wrongIdEvery = 0;
};

class CBenchProject
{
public:
    static const int kFirstComId = 102;

    // Makes the folders, starts the host, loads the module and makes the project; false
    // (with the reason on stderr) when any of it fails.
    bool Make(const char* name, const ProjectShape& shape);
    // Unloads the module, stops the host and removes the folders.
    void Remove();

    const ProjectShape& Shape() const { return m_shape; }
    // The floor drawings' paths, as the module builds them, floor 1 first.
    const std::vector<CString>& Drawings() const { return m_drawings; }
    const std::filesystem::path& Folder() const { return m_folder; }
    // The drawings as they were made, written back over what a run changed.
    bool RestoreDrawings() const;

    int ComId(int floor, int i) const { return kFirstComId + (floor - 1) * m_shape.perFloor + i; }

private:
    bool WriteComponents() const;
    bool WriteLayers() const;
    bool WriteDrawing(const std::filesystem::path& file, int floor) const;

    ProjectShape m_shape;
    std::filesystem::path m_app;
    std::filesystem::path m_folder;
    std::filesystem::path m_originals;
    HINSTANCE m_module = nullptr;
    std::vector<CString> m_drawings;
};

} // namespace zvbench
