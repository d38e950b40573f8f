// Customer data of the Uruguayan set (62h).
#include "actions.h"
#include "actions_support.h"

namespace M627UYV100 {

// Name and RUT as typed, the fixed fields "I" and "C", then the commercial address. An empty
// answer leaves its field empty but keeps its separator, so that the fields after it stay in
// their places.
int ActionSetCustomerData(unsigned char, char* Buffer, int Room) {
    CommandWriter out(Buffer, Room);
    for (const char* prompt : {"Nombre o Razón Social : ", "RUT : "}) {
        out.Put(AskAnswer(prompt, true).View());
        out.PutSeparator();
    }
    out.Put(
        "I\x1C"
        "C\x1C");
    out.Put(AskAnswer("Domicilio comercial : ", true).View());
    return out.Finish();
}

}  // namespace M627UYV100
