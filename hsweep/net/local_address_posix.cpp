#include "net/local_address.h"

namespace hsweep::net {

std::vector<LocalAddress> LocalAddresses() {
    return {};
}

}  // namespace hsweep::net
