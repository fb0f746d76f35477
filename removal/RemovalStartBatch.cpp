#include "removal/Removal.h"

// The removal and percentage runs come here.
void Removal::StartBatch_Click() {}
