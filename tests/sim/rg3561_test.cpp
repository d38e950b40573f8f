// The RG3561 printers (tallyterm -m 6000v100): their status answer, the document types they
// open, the accumulated reports walked record by record and the configuration answer.
#include "fiscal_format.h"
#include "sim_test_support.h"

namespace {

// Descripción, cantidad, monto, condición IVA (7 gravado, 2 exento), tasa, M/m, ..., T.
std::string Item(const std::string& amount, const std::string& rate,
                 const std::string& cond = "7") {
    return Cmd('B', {"Item", "1", amount, cond, rate, "M", "0", "0", "0", "T"});
}

// A ticket (type 83) with one item, paid and closed.
void Ticket(TestPrinter& p, const std::string& type, const std::string& amount,
            const std::string& rate) {
    p.Run(Cmd('@', {type}));
    p.Run(Item(amount, rate));
    p.Run(Cmd('D', {"Efectivo", amount, "T", "0"}));
    p.Run(Cmd('E', {"1", ""}));
}

TEST(Rg3561, StatusFollowsTheDocument) {
    TestPrinter p("6000v100");
    EXPECT_EQ(p.Run(Cmd('@', {"83"})), "0080|3200|1");
    // Auxiliary flags, internal state 4 (selling items), document 83 in course.
    EXPECT_EQ(p.Run(Cmd('*', {""})), "0080|3200|0000|4|83|83|0|0|0");
    p.Run(Item("121.00", "21.00"));
    p.Run(Cmd('A', {"0", "Gracias", "0"}));
    EXPECT_EQ(FieldOf(p.Run("*"), 3), "5");  // printing fiscal text
    EXPECT_EQ(p.Run(Cmd('D', {"Efectivo", "200.00", "T", "0"})), "0080|3200|79.00");
    EXPECT_EQ(FieldOf(p.Run("*"), 3), "6");  // paying
    EXPECT_EQ(p.Run(Cmd('E', {"1", ""})), "0080|0200|1|1");
    // In the fiscal day, nothing open; type 83 asked: last number 1, one emitted.
    EXPECT_EQ(p.Run(Cmd('*', {"83"})), "0080|0200|0000|3|0|83|1|1|0");
    p.Run(Cmd('@', {"83"}));
    p.Run("\x98");
    // The last document was cancelled (flag 6, 0020h); the counter says so.
    EXPECT_EQ(p.Run(Cmd('*', {"83"})), "0080|0200|0020|3|0|83|2|1|1");
    EXPECT_EQ(p.Answer(Cmd('*', {"5"})).fiscal_status, 0x0210u);  // no such type
}

TEST(Rg3561, OpensTheThirtySixTypesOfThePickerAndNoOther) {
    const int openable[] = {1,   2,   3,   4,   6,   7,   8,   9,   11,  12,  13,  15,
                            51,  52,  53,  54,  81,  82,  83,  91,  110, 111, 112, 113,
                            114, 115, 116, 117, 118, 119, 120, 901, 902, 903, 907, 910};
    TestPrinter p("880v100");
    for (int type : openable) {
        EXPECT_EQ(p.Answer(Cmd('@', {std::to_string(type)})).fiscal_status & 0x00F8, 0u) << type;
        EXPECT_EQ(p.Answer("\x98").fiscal_status & 0x00F8, 0u) << type;
    }
    for (const char* type : {"80", "904", "923", "940", "951", "952", "953", "5", "999", "", "8x3"})
        EXPECT_EQ(p.Answer(Cmd('@', {type})).fiscal_status, 0x0210u) << type;
}

TEST(Rg3561, DailyClosesAnswerTheirLayout) {
    TestPrinter p("6000v100");
    Ticket(p, "83", "121.00", "21.00");
    Ticket(p, "110", "21.00", "21.00");  // a credit note
    std::string x = p.Run(Cmd('9', {"X"}));
    EXPECT_EQ(FieldOf(x, 2), "X");
    EXPECT_EQ(FieldOf(x, 3), "1");
    EXPECT_EQ(x.substr(x.find("|121.00")), "|121.00|21.00|0.00|1|21.00|3.64|0.00|1|0");
    std::string z = p.Run(Cmd('9', {"Z"}));
    EXPECT_EQ(p.Run(Cmd('*', {"80"})), "0080|0200|0000|2|0|80|1|0|0");  // the report of Z 1
    EXPECT_EQ(z.substr(0, 17), "0080|0200|Z|1|" + Today().substr(0, 3));
    EXPECT_EQ(z.substr(z.find('|', 15)),
              "|121.00|100.00|0.00|0.00|21.00|0.00|1|0|21.00|17.36|0.00|0.00|3.64|0.00|1|0|0.00|0");
}

// 8Bh walks the working memory: a record of type 1 per fiscal document type (53 names: the
// figures, ten rate and IVA pairs, tax pairs), 2 for homologated documents with amounts, 3 for
// those without, and the global record 4 last; then 8Dh answers without data.
TEST(Rg3561, AccumulatedReportsRecordByRecord) {
    TestPrinter p("6000v100");
    EXPECT_EQ(p.Answer("\x8d").fiscal_status, 0x0220u);  // no report started
    Ticket(p, "83", "121.00", "21.00");
    p.Run(Cmd('@', {"83"}));
    p.Run(Item("110.50", "10.50"));
    p.Run(Cmd('a', {"6", "Perc. IVA", "100.00", "3.00"}));
    p.Run(Cmd('D', {"Efectivo", "113.50", "T", "0"}));
    p.Run(Cmd('E', {"1", ""}));
    p.Run(Cmd('@', {"910"}));
    p.Run(Cmd('I', {"0", "Texto", "0"}));
    p.Run(Cmd('E', {"1", ""}));

    // Type 83: two documents, their totals, the rates in ascending order with their IVA,
    // empty pairs up to ten rates, then the other taxes by code.
    std::vector<std::string> first = p.Answer(Cmd('\x8b', {""})).fields;
    std::vector<std::string> expected = {"1",      "83",    "1",     "2",      "0",
                                         "234.50", "0.00",  "0.00",  "200.00", "31.50",
                                         "3.00",   "10.50", "10.50", "21.00",  "21.00"};
    expected.resize(11 + 20);
    expected.insert(expected.end(), {"6", "3.00"});
    EXPECT_EQ(first, expected);
    EXPECT_EQ(p.Run("\x8d"), "0080|0200|3|910|1|1");
    EXPECT_EQ(p.Run("\x8d"), "0080|0200|4|0|2|234.50|0.00|0.00|200.00|31.50|3.00|0.00");
    EXPECT_EQ(p.Run("\x8d"), "0080|0200");
    EXPECT_EQ(p.Run("\x8d"), "0080|0200");

    // One type only.
    EXPECT_EQ(FieldOf(p.Run(Cmd('\x8b', {"910"})), 2), "3");
    // One document: rate triples (IVA, net), 63 names.
    std::vector<std::string> one = p.Answer(Cmd('\x8c', {"83", "2"})).fields;
    expected = {"1",    "83",     "2",     "2",    "0",     "113.50", "0.00",
                "0.00", "100.00", "10.50", "3.00", "10.50", "10.50",  "100.00"};
    expected.resize(11 + 30);
    expected.insert(expected.end(), {"6", "3.00"});
    EXPECT_EQ(one, expected);
    EXPECT_EQ(p.Answer(Cmd('\x8c', {"83", "7"})).fiscal_status, 0x0210u);

    // After the Z its records are reached by number or by date.
    p.Run(Cmd('9', {"Z"}));
    EXPECT_EQ(FieldOf(p.Run(Cmd('\x8b', {""})), 2), "4");  // an empty day: the global record
    EXPECT_EQ(p.Run(Cmd('\x8a', {"Z", "1", ""})).substr(0, 22), "0080|0200|1|83|1|2|0|2");
    EXPECT_EQ(FieldOf(p.Run(Cmd('\x8a', {"F", Today(), "910"})), 2), "3");
    EXPECT_EQ(p.Answer(Cmd('\x8a', {"Z", "2", ""})).fiscal_status, 0x0210u);
}

TEST(Rg3561, ConfigurationReadAsKeyValueItems) {
    TestPrinter p("6000v100");
    std::vector<std::string> all = p.Answer(Cmd('\xae', {""})).fields;
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0],
              "LimiteDocumentosBC=5000.00|ImpresionCambio=P|ImpresionLeyendas=P|CortePapel=F|"
              "ReimpresionCancelados=P|LeyendaSaldo=Su vuelto|Sonido=P|ChequeoDesborde=N|"
              "BorradoAuditoria=N|TipoHabilitacion=A|Interlineado=N|TimeoutRespuesta=10|"
              "ImpresionQR=P");
    EXPECT_EQ(p.Run(Cmd('\xae', {"H"})), "0080|0200|TipoHabilitacion=A");
    EXPECT_EQ(p.Run(Cmd('\xad', {"H", "M"})), "0080|0200");
    EXPECT_EQ(p.Run(Cmd('\xae', {"H"})), "0080|0200|TipoHabilitacion=M");
    for (const std::string& command :
         {Cmd('\xad', {"H", "X"}), Cmd('\xad', {"Q", "1"}), Cmd('\xad', {"S", "a|b"}),
          Cmd('\xad', {"8", "1.5"}), Cmd('\xae', {"Q"}), Cmd('\xae', {"F"})})
        EXPECT_EQ(p.Answer(command).fiscal_status, 0x0210u);
    // The 7300 has a fourteenth parameter.
    TestPrinter m7300("7300v100");
    EXPECT_EQ(m7300.Run(Cmd('\xae', {"F"})), "0080|0200|TimeoutAhorroEnergia=300");
}

}  // namespace
