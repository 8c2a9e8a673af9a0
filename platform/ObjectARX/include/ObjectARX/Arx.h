#pragma once
// The ObjectARX stand-in.
#include "ObjectARX/AcadStatus.h"
#include "ObjectARX/AcRx.h"
#include "ObjectARX/AdsDefs.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcUi.h"
