#include "GeometryBase/CZVGePoint2d.h"
