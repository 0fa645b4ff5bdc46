/*
 * Probes CPU features, stores the chosen path and returns the selection's status.
 */
#include "cpu_path.h"
#include "ipp_core.h"

IppStatus ippStaticInit() {
    const vastrel::PathSelection selection = vastrel::SelectCpuPath(vastrel::ProbeCpuFeatures());
    vastrel::StoreSelectedCpuPath(selection.path);
    return selection.status;
}
