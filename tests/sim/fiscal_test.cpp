// The fiscal state of the Argentine families and of the Latin American ones: a ticket from
// opening to closing, refusals, daily closes X and Z with their counters, non-fiscal and
// homologated documents, and the tax information of the last document (70h/71h).
#include "sim_test_support.h"

namespace {

const std::string kOpenB = Cmd('@', {"B", "T"});
// Two at 10.00 with 21 % IVA included, one at 5.00 with 10.5 %.
const std::string kCola = Cmd('B', {"Cola", "2", "10.00", "21.00", "M", "0.0", "0", "T"});
const std::string kPan = Cmd('B', {"Pan", "1", "5.00", "10.50", "M", "0.0", "0", "T"});
const std::string kPerception = Cmd('`', {"**.**", "Perc IIBB", "1.50"});

TEST(Fiscal, ATicketFromOpenToClose) {
    TestPrinter p("510");
    EXPECT_EQ(p.Run(kOpenB), "0080|3200|00000001");
    EXPECT_EQ(p.Run(kCola), "0080|3200");
    EXPECT_EQ(p.Run(kPan), "0080|3200");
    // Selling (03h) in a Factura B (document field 0200).
    EXPECT_EQ(p.Run("*"), "0080|3200|00000000|0003|00000000|0200|00000000|00000000|00000000");
    EXPECT_EQ(p.Run(Cmd('C', {"P", "", "0"})), "0080|3200|2|25.00|3.95|0.00|0.00|0.00");
    EXPECT_EQ(p.Run(Cmd('D', {"Efectivo", "10.00", "T", "0"})), "0080|3200|15.00");
    EXPECT_EQ(FieldOf(p.Run("*"), 3), "0006");  // at least one payment
    EXPECT_EQ(p.Run(Cmd('D', {"Efectivo", "20.00", "T", "0"})), "0080|3200|5.00");  // change
    EXPECT_EQ(FieldOf(p.Run("*"), 3), "0007");                                      // paid
    EXPECT_EQ(p.Run("E"), "0080|0200|00000001");
    EXPECT_EQ(p.Run("*"), "0080|0200|00000001|0002|00000000|0000|00000000|00000000|00000000");
}

TEST(Fiscal, CommandsOutOfPlaceOrWithBadFieldsAreRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> before;
        std::string command;
        unsigned fiscal;
    };
    const Case cases[] = {
        {"item without a document", {}, kCola, 0x0220},
        {"unknown document letter", {}, Cmd('@', {"Q", "T"}), 0x0210},
        {"amount that is no number", {kOpenB}, Cmd('B', {"x", "1", "1O.00", "21.00", "M"}), 0x3210},
        {"rate that is no number", {kOpenB}, Cmd('B', {"x", "1", "1.00", "abc", "M"}), 0x3210},
        {"close without a document", {}, "E", 0x0220},
        {"daily close with a document open", {kOpenB}, Cmd('9', {"Z"}), 0x3220},
        {"daily close of no known kind", {}, Cmd('9', {"Q"}), 0x0210},
        {"a second document", {kOpenB}, Cmd('H'), 0x3220},
        {"payment before any item", {kOpenB}, Cmd('D', {"x", "1.00", "T", "0"}), 0x3220},
        {"item after the payment", {kOpenB, kCola, Cmd('D', {"x", "30", "T", "0"})}, kPan, 0x3220},
        {"cancel with nothing open", {}, "\x98", 0x0220},
        {"a Z that never was", {}, Cmd('<', {"99", "F"}), 0x0210},
    };
    for (const Case& c : cases) {
        TestPrinter p("510");
        for (const std::string& command : c.before) p.Run(command);
        EXPECT_EQ(p.Answer(c.command).fiscal_status, c.fiscal) << c.name;
        // A refused command changes nothing.
        EXPECT_EQ(p.Answer("*").fiscal_status & 0x00F8, 0u) << c.name;
    }
}

// The Z answer: report number, DF cancelled, DNFH, DNF and DF emitted, last B/C and A,
// sales, IVA, internal taxes, perceptions, IVA not registered, the same for credit notes,
// last remito.
TEST(Fiscal, DailyClosesCountTheDay) {
    TestPrinter p("510");
    for (const std::string& command : {kOpenB, kCola, kPan, kPerception, std::string("E")})
        p.Run(command);
    for (const std::string& command : {kOpenB, kCola, std::string("E")}) p.Run(command);
    p.Run(kOpenB);
    EXPECT_EQ(p.Run("\x98"), "0080|0200");  // cancelled: uses up number 3
    std::string status = p.Run("*");
    EXPECT_EQ(FieldOf(status, 2), "00000003");
    EXPECT_EQ(FieldOf(status, 5), "0001");  // the last document was cancelled
    p.Run(Cmd('H'));
    status = p.Run("*");
    EXPECT_EQ(FieldOf(status, 3), "0005");  // a non-fiscal document open
    EXPECT_EQ(FieldOf(status, 5), "2000");
    p.Run(Cmd('I', {"Texto", "0"}));
    EXPECT_EQ(p.Run(Cmd('J')), "0080|0200|00000001");
    const std::string day =
        "|1|0|1|2|00000003|00000000|46.50|7.42|0.00|1.50|0.00|00000000|00000000|0.00|0.00|0.00|"
        "0.00|0.00|00000000";
    EXPECT_EQ(p.Run(Cmd('9', {"X"})), "0080|0200|0001" + day);
    EXPECT_EQ(p.Run(Cmd('9', {"X"})), "0080|0200|0002" + day);
    EXPECT_EQ(p.Run(Cmd('9', {"Z"})), "0080|0200|0001" + day);
    // A new day: nothing sold yet, the numbers go on.
    EXPECT_EQ(p.Run(Cmd('9', {"Z"})),
              "0080|0200|0002|0|0|0|0|00000003|00000000|0.00|0.00|0.00|0.00|0.00|00000000|"
              "00000000|0.00|0.00|0.00|0.00|0.00|00000000");
    EXPECT_EQ(p.Run(Cmd('7')), "0080|0200|2000|2");  // Z capacity and used
    // The first Z read back.
    EXPECT_EQ(p.Run(Cmd('<', {"1", "F"})).substr(17), "46.50|7.42|0.00|1.50|0.00");
}

TEST(Fiscal, CreditNotesAndHomologatedDocuments) {
    TestPrinter p("510");
    EXPECT_EQ(p.Run(Cmd('\x80', {"S", "T", "0001-00000012"})), "0080|3200|00000001");
    std::string status = p.Run("*");
    EXPECT_EQ(FieldOf(status, 3), "000D");  // a credit note B open
    EXPECT_EQ(FieldOf(status, 5), "4100");
    p.Run(kPan);
    EXPECT_EQ(p.Run(Cmd('\x81')), "0080|0200|00000001");
    EXPECT_EQ(p.Run(Cmd('\x80', {"r", "T", "R-1"})), "0080|2200|00000001");
    status = p.Run("*");
    EXPECT_EQ(FieldOf(status, 3), "0014");  // a remito open
    EXPECT_EQ(FieldOf(status, 5), "4300");
    EXPECT_EQ(p.Run(Cmd('\x82', {"Caja", "1", "0"})), "0080|2200");
    EXPECT_EQ(p.Run(kCola).substr(0, 9), "0080|2220");  // no sales in a remito
    EXPECT_EQ(p.Run(Cmd('\x81')), "0080|0200|00000001");
    std::string z = p.Run(Cmd('9', {"Z"}));
    EXPECT_EQ(z.substr(0, 20), "0080|0200|0001|0|2|0");  // two homologated documents
    EXPECT_NE(z.find("|00000001|00000000|5.00|0.48|0.00|0.00|0.00|00000001"), std::string::npos)
        << z;
}

// 70h, then 71h until code 0: a record per tax rate (code 1: rate, net, IVA, IVA not
// registered, internal taxes), the perceptions (2), the printer's total (5) and the
// perceptions by description (7). The net and IVA of the records add up to the total.
TEST(Fiscal, TaxInformationOfTheLastDocument) {
    TestPrinter p("510");
    EXPECT_EQ(p.Run("p"), "0080|0200|0");  // no document yet
    for (const std::string& command : {kOpenB, kCola, kPan, kPerception, std::string("E")})
        p.Run(command);
    EXPECT_EQ(p.Run("p"), "0080|0200|1|10.50|4.52|0.48|0.00|0.00");
    EXPECT_EQ(p.Run("q"), "0080|0200|1|21.00|16.53|3.47|0.00|0.00");
    EXPECT_EQ(p.Run("q"), "0080|0200|2|**.**|1.50");
    EXPECT_EQ(p.Run("q"), "0080|0200|5|26.50");
    EXPECT_EQ(p.Run("q"), "0080|0200|7|Perc IIBB|1.50");
    EXPECT_EQ(p.Run("q"), "0080|0200|0");
    EXPECT_EQ(p.Run("q"), "0080|0200|0");
    EXPECT_EQ(p.Run("p"), "0080|0200|1|10.50|4.52|0.48|0.00|0.00");  // from the start again
}

TEST(Fiscal, TaxInformationOfACreditNote) {
    TestPrinter p("510");
    p.Run(Cmd('\x80', {"R", "T", "x"}));
    p.Run(Cmd('B', {"Vaso", "3", "3.33", "21.00", "M", "0.0", "0", "T"}));
    p.Run(Cmd('\x81'));
    EXPECT_EQ(p.Run("p"), "0080|0200|3|21.00|8.26|1.73|0.00|0.00");
    EXPECT_EQ(p.Run("q"), "0080|0200|6|9.99");
    EXPECT_EQ(p.Run("q"), "0080|0200|0");
}

// Items priced without their tax are printed rounded to cents: ten at 0.07 net make 0.80,
// while their net and tax, 0.70 and 0.147, round to 0.85 - a rounding adjustment of -0.05.
TEST(Fiscal, TaxInformationWithARoundingAdjustment) {
    TestPrinter p("510");
    p.Run(kOpenB);
    for (int i = 0; i < 10; ++i)
        p.Run(Cmd('B', {"Clavo", "1", "0.07", "21.00", "M", "0.0", "0", "B"}));
    EXPECT_EQ(FieldOf(p.Run(Cmd('C', {"P", "", "0"})), 3), "0.80");
    p.Run("E");
    EXPECT_EQ(p.Run("p"), "0080|0200|1|21.00|0.70|0.15|0.00|0.00");
    EXPECT_EQ(p.Run("q"), "0080|0200|5|0.80");
}

TEST(Fiscal, PanamaAndVenezuelaDocuments) {
    TestPrinter panama("60880pav100");
    EXPECT_EQ(panama.Run(Cmd('@', {"A"})), "0080|3200");
    panama.Run(Cmd('B', {"Arroz", "2", "1.50", "7.00", "M"}));
    EXPECT_EQ(panama.Run("*"), "0080|3200|0003|0100|00000000|00000000");
    EXPECT_EQ(panama.Run(Cmd('C')), "0080|3200|1|3.21|0.21");
    panama.Run(Cmd('D', {"Efectivo", "5.00", "T"}));
    EXPECT_EQ(panama.Run("*"), "0080|3200|0013|0100|00000000|00000000");  // paid
    EXPECT_EQ(panama.Run(Cmd('E')), "0080|0200|00000001");
    EXPECT_EQ(panama.Run("*"), "0080|0200|0002|0000|00000001|00000000");
    // Report number, fiscal and non-fiscal documents of the day, then sales and taxes: the
    // console names the fields in this order.
    EXPECT_EQ(panama.Run(Cmd('9', {"Z"})), "0080|0200|0001|1|0|3.21|0.21");
    TestPrinter panama_37000("37000pav100");  // counts invoices, debit and credit notes apart
    EXPECT_EQ(panama_37000.Run(Cmd('9', {"X"})), "0080|0200|0001|0|0|0|0|0.00|0.00");

    TestPrinter venezuela("mr300ve");
    EXPECT_EQ(venezuela.Run(Cmd('8')), "0080|0200|00000000|0");
    venezuela.Run(Cmd('H'));
    EXPECT_EQ(venezuela.Run(Cmd('8')), "0080|2200|00000000|2");  // non-fiscal in course
    EXPECT_EQ(venezuela.Run(Cmd('J')), "0080|0200|00000001");
}

TEST(Fiscal, MexicanDocuments) {
    TestPrinter p("mex");
    EXPECT_EQ(p.Run(Cmd('A', {"T"})), "0080|3200");
    EXPECT_EQ(p.Run("*"), "0080|3200|F|00000000|00000000|00000000");
    p.Run(Cmd('J', {"Tornillos", "116.00", "16.00"}));
    EXPECT_EQ(p.Run(Cmd('K', {"Efectivo", "200.00"})), "0080|3200|84.00");
    EXPECT_EQ(p.Run(Cmd('B')), "0080|0200|00000001");
    EXPECT_EQ(p.Run(Cmd('G')), "0080|0200");
    EXPECT_EQ(p.Run(Cmd('H')), "0080|0200|0001");  // the global report closes the day: Z 1
}

TEST(Fiscal, ChileanDocuments) {
    TestPrinter p("chile");
    EXPECT_EQ(p.Run(Cmd('F', {"B"})), "0080|3200|00000001");
    EXPECT_EQ(p.Run("S").substr(0, 30), "0080|3200|00000000|F|0000|0.00");
    p.Run(Cmd('V', {"Pan", "2", "1000", "M"}));
    EXPECT_EQ(p.Run(Cmd('U')), "0080|3200|2000.00");
    EXPECT_EQ(p.Run(Cmd('O', {"Efectivo", "2000"})), "0080|3200|0.00");
    EXPECT_EQ(p.Run(Cmd('G')), "0080|0200|00000001|2000.00");
    EXPECT_EQ(p.Run("S"), "0080|0200|00000001|J|0000|2000.00|2000.00|0001|CL-00012345");
    p.Run(Cmd('Z'));
    EXPECT_EQ(p.Run("S"), "0080|0200|00000001|I|0001|0.00|2000.00|0001|CL-00012345");
}

}  // namespace
