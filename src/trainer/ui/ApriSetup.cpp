#include "ApriSetup.h"

#include "frmStart.h"

void ApriSetup() {
    (new frmStart)->show();
}
