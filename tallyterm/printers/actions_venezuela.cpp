// Actions of the Venezuelan set. The text and tax-rate fields work as in the Panamá set; the
// guarded command's check value is GenKeyVenezuela's.
#include "actions.h"
#include "actions_support.h"
#include "utils.h"

namespace MR300VEV100 {

namespace {
constexpr int kKillEpromCode = 177;
}

int ActionProgText(unsigned char, char* Buffer, int Room) {
    return AskTextAttribute(true, Buffer, Room);
}

int Action_TasaIva(unsigned char, char* Buffer, int Room) {
    return AskTaxRate(Buffer, Room);
}

int ActionKillEprom(unsigned char, char* Buffer, int Room) {
    return AskRegistrationGuarded(kKillEpromCode, GenKeyVenezuela, Buffer, Room);
}

}  // namespace MR300VEV100
