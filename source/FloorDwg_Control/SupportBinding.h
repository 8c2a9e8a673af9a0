#pragma once
// The binding of beam supports to their beams, shared by the component-id refresh and the
// component-id repair.
#include "ObjectARX/AcDb.h"

#include <functional>

// Called for a support (closed) after its ComId step, with the beam it is grouped with.
using SupportNameStep = std::function<void(AcDbObjectId support, AcDbObjectId beam)>;

// Gives each support the ComId of the first other member of its group, a beam; then runs
// the name step, when given. A support or beam that does not open is logged (its label to
// the error and the project log) and passed over; so is a support whose write-open fails,
// which skips its name step too. Runs under the refresh's timing probe.
void BindSupportsToBeams(const AcArray<AcDbObjectId>& supports, const SupportNameStep& nameStep);

// Logs a failed open of the binding: the label with the status to the error log, the label
// to the project log.
void ReportSupportOpen(LPCTSTR label, Acad::ErrorStatus es);
