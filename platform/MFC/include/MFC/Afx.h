#pragma once
// The MFC stand-in: everything the module and the other stand-ins call of MFC.
#include "MFC/CString.h"
#include "MFC/Arrays.h"
#include "MFC/Exceptions.h"
#include "MFC/File.h"
#include "MFC/Geometry.h"
#include "MFC/Gdi.h"
#include "MFC/Module.h"
#include "MFC/Resources.h"
#include "MFC/Wnd.h"
#include "MFC/Dialog.h"
#include "MFC/Controls.h"
#include "MFC/CommonControls.h"
