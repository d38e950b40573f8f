// Customer data of the Uruguayan set (62h).
#include "actions.h"
#include "actions_support.h"

namespace M627UYV100 {

// Name and RUT as typed, the fixed fields "I" and "C", then the commercial address. An empty
// answer leaves its field empty but keeps its separator, so that the fields after it stay in
// their places. Written only when every question is answered.
int ActionSetCustomerData(unsigned char, char* Buffer, int Room) {
    const Answer name = AskAnswer("Nombre o Razón Social : ", true);
    const Answer rut = AskAnswer("RUT : ", true);
    const Answer address = AskAnswer("Domicilio comercial : ", true);

    CommandWriter out(Buffer, Room);
    out.Put(name.View());
    out.PutSeparator();
    out.Put(rut.View());
    out.Put(
        "\x1CI\x1C"
        "C\x1C");
    out.Put(address.View());
    return out.Finish();
}

}  // namespace M627UYV100
