/*
 * Builds a test window on the heap, which deletes itself when closed.
 */
#include "ApriTestRunner.h"

#include "frmMain.h"

void ApriTestRunner() {
    (new frmMain)->Apri();
}
