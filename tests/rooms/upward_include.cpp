// Compiled as part of the text room, which lies below the run sequence:
// the build must refuse this include.
#include "app/run.h"
