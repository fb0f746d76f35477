#include "replacement/Monitor.h"

// The replacement run comes here.
void Monitor::StartBatch_Click() {}
