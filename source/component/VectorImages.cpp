/*
 * Picks the one stored image that suits the current run mode, with the outputs cleared first so
 * that a mode without a case hands back null.
 */
#include "VectorImages.h"

#include "ComponentService/CZVUI_Context.h"
#include "ProjectDataService/CProject_ManageVectorGraph.h"

namespace VectorImages
{
void ReadByRunMode(int vectorId, void*& image, long& length, int& twin)
{
    image = nullptr;
    length = 0;
    twin = 0;
    switch (CZVUI_Context::Instance()->GetSoftRunMode())
    {
    case 0:
        if (CProject_ManageVectorGraph::GetGraphicsVector(vectorId, twin))
            CProject_ManageVectorGraph::GetGJVectorData(twin, image, length);
        else
        {
            // The failed lookup had twin by reference, so it is cleared again before the caller
            // reads it.
            twin = 0;
            CProject_ManageVectorGraph::GetSLVectorData(vectorId, image, length);
        }
        break;
    case 1:
        CProject_ManageVectorGraph::GetGJVectorData(vectorId, image, length);
        break;
    default:
        break;
    }
}
} // namespace VectorImages
