// The library-internal services that every part of a link uses: the process-wide settings, the
// records of the port table with their state, and the diagnostic log. They lie below the port
// table's entry points, the exchange and the transports, and call none of them. Nothing here
// is exported.
#ifndef TALLYLINK_LINK_INTERNAL_H
#define TALLYLINK_LINK_INTERNAL_H

#include "diagnostic_log.h"
#include "link_settings.h"
#include "port_records.h"

#endif
