#pragma once
// The ObjectARX stand-in.
#include "ObjectARX/AcadStatus.h"
#include "ObjectARX/AcRx.h"
#include "ObjectARX/AdsDefs.h"
#include "ObjectARX/AcEd.h"
#include "ObjectARX/AcAp.h"
#include "ObjectARX/AcUi.h"
#include "ObjectARX/AcArray.h"
#include "ObjectARX/AcGe.h"
#include "ObjectARX/AcDb.h"
#include "ObjectARX/AcadAutomation.h"
