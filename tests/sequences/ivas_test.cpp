// The tax-rate detail against scripted printer records, and the decimal comparison it uses.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "console/console.h"
#include "doublecm.h"
#include "ivas.h"
#include "state.h"

namespace {

TEST(DecimalComparison, Cases) {
    struct Case {
        double a, b;
        int differ;
    };
    const Case cases[] = {
        {0.1 + 0.2, 0.3, 0},   {1.0, 1.0000001, 1}, {1.0, 1.0, 0},
        {Epsilon, 0.0, 0},   // exactly epsilon apart: equal
        {0.0, -Epsilon, 0},  // on either side
        {3 * Epsilon, 0.0, 1}, {-0.01, 0.01, 1},    {121.0, 100.0 + 21.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(dneq(c.a, c.b), c.differ);
    }
    EXPECT_EQ(modulo(Epsilon / 2), 0.0);
    EXPECT_EQ(modulo(-Epsilon / 2), 0.0);
    EXPECT_EQ(modulo(-2.5), 2.5);
    EXPECT_EQ(modulo(Epsilon), Epsilon);
}

// A printer that hands out scripted records: each exchange takes the next answer, or fails
// with the result it was given.
struct Reply {
    int result;
    std::string answer;
};
std::deque<Reply> replies;
std::vector<std::string> requests;

int ScriptedExchange(int, const char* command, unsigned short*, unsigned short*, char* answer) {
    requests.emplace_back(command);
    if (replies.empty()) return -4;
    const Reply reply = replies.front();
    replies.pop_front();
    if (reply.result == 0 || reply.result == -9) {
        std::strncpy(answer, reply.answer.c_str(), FISCAL_BUFFER_SIZE - 1);
        answer[FISCAL_BUFFER_SIZE - 1] = '\0';
    }
    return reply.result;
}

std::string Record(const std::string& fields) {
    return "0080\x1c"
           "0600\x1c" +
           fields;
}

class IvasTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Console::CaptureOutput(200, 100);
        Console::ScriptInput("");
        ResetConsoleState();
        replies.clear();
        requests.clear();
        SetIvasExchange(&ScriptedExchange);
    }
    void TearDown() override {
        SetIvasExchange(nullptr);
        Console::ResetTestSeam();
    }
    void Records(const std::vector<std::string>& records) {
        for (const std::string& r : records) replies.push_back({0, Record(r)});
    }
    static std::string Screen() { return Console::CapturedOutput(); }
};

const char* const kNote =
    "\n(tener en cuenta que en documentos C el ajuste por redondeo\n"
    "puede ser el IVA vendido)\n";
const char* const kPressKey = "\nPresione una tecla para continuar...\n";

TEST_F(IvasTest, WalksTheRecordsAndShowsTheAdjustments) {
    Records({
        "1\x1c"
        "21.00\x1c"
        "100.00\x1c"
        "21.00\x1c"
        "0.00\x1c"
        "0.00",
        "1\x1c"
        "10.50\x1c"
        "50.00\x1c"
        "5.25\x1c"
        "0.00\x1c"
        "0.00",
        "2\x1c"
        "*Perc\x1c"
        "3.00",
        "5\x1c"
        "179.26",
        "3\x1c"
        "21.00\x1c"
        "10.00\x1c"
        "2.10\x1c"
        "0.00\x1c"
        "0.00",
        "6\x1c"
        "12.10",
        "7\x1c"
        "Percepcion IIBB de la provincia\x1c"
        "1.5",
        "0",
    });
    PedirIvas();
    EXPECT_EQ(requests, (std::vector<std::string>{"p", "q", "q", "q", "q", "q", "q", "q"}));
    const std::string expected = std::string("\nIvas de Documentos Fiscales\n") +
                                 "0080 0600  1         21.00       100.00        21.00         "
                                 "0.00         0.00 \n"
                                 "0080 0600  1         10.50        50.00         5.25         "
                                 "0.00         0.00 \n"
                                 "\nPercepciones de Documentos Fiscales\n"
                                 "0080 0600  2         *Perc         3.00 \n"
                                 "\nTotales de Factura\n"
                                 "0080 0600  5        179.26 \n"
                                 "\nIvas de de Notas de Credito\n"
                                 "0080 0600  3         21.00        10.00         2.10         "
                                 "0.00         0.00 \n"
                                 "\nTotales de Notas de Credito\n"
                                 "0080 0600  6         12.10 \n"
                                 "\nPercepciones por descripción de documentos fiscales\n"
                                 "0080 0600  7  Percepcion IIBB de la provin         1.50\n"
                                 // 100 + 21 + 50 + 5.25 + 3 = 179.25; the printer says 179.26
                                 "\nTotal DF Calculado  :       179.25\n"
                                 "Ajuste por redondeo :         0.01\n" +
                                 kNote +
                                 // 10 + 2.10 = 12.10, as the printer says: no adjustment
                                 "\nTotal NC Calculado  :        12.10\n" + kPressKey;
    EXPECT_EQ(Screen(), expected);
}

TEST_F(IvasTest, CreditNotesWithoutAPrinterTotalShowNoAdjustment) {
    Records(
        {"3\x1c"
         "21.00\x1c"
         "10.00\x1c"
         "2.10\x1c"
         "0\x1c"
         "0",
         "0"});
    PedirIvas();
    const std::string screen = Screen();
    EXPECT_NE(screen.find("\nTotal NC Calculado  :        12.10\n" + std::string(kPressKey)),
              std::string::npos);
    EXPECT_EQ(screen.find("Ajuste"), std::string::npos);
    EXPECT_EQ(screen.find("Total DF"), std::string::npos);
}

TEST_F(IvasTest, FiscalDocumentsShowTheAdjustmentEvenWithoutAPrinterTotal) {
    Records(
        {"2\x1c"
         "x\x1c"
         "4.00",
         "0"});
    PedirIvas();
    EXPECT_NE(Screen().find("\nTotal DF Calculado  :         4.00\n"
                            "Ajuste por redondeo :        -4.00\n"),
              std::string::npos);
}

TEST_F(IvasTest, AnUnknownCodeEndsTheWalkAndTheTotalsSoFarAreShown) {
    Records(
        {"1\x1c"
         "21\x1c"
         "100\x1c"
         "21\x1c"
         "0\x1c"
         "0",
         "9\x1c"
         "1\x1c"
         "2",
         "0"});
    PedirIvas();
    const std::string screen = Screen();
    EXPECT_NE(screen.find("Código de paquete (57) no reconocido!\n"
                          "\nTotal DF Calculado  :       121.00\n"),
              std::string::npos);
    EXPECT_EQ(requests.size(), 2u) << "nothing asked after the unknown record";
}

TEST_F(IvasTest, AThreeFieldRecordEndsTheWalkUnshown) {
    Records(
        {"2\x1c"
         "x\x1c"
         "1.00",
         "4",
         "4\x1c"
         "x\x1c"
         "9.00"});
    PedirIvas();
    const std::string screen = Screen();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(screen.find(" 4  "), std::string::npos);
    EXPECT_NE(screen.find("\nTotal DF Calculado  :         1.00\n"), std::string::npos);
}

TEST_F(IvasTest, ACodeZeroRecordFirstSaysThereIsNothingToList) {
    Records(
        {"0\x1c"
         "1\x1c"
         "2"});
    PedirIvas();
    EXPECT_EQ(Screen(),
              "\nEl impresor no informó IVAs del último documento.\n" + std::string(kPressKey));
}

TEST_F(IvasTest, FailedExchanges) {
    replies.push_back({-4, ""});
    PedirIvas();
    EXPECT_EQ(Screen(), "Error pidiendo ivas al controlador\n") << "no key wait either";

    Console::CaptureOutput(200, 100);
    replies.clear();
    requests.clear();
    Records(
        {"2\x1c"
         "x\x1c"
         "1.00"});
    replies.push_back({-4, ""});
    PedirIvas();
    EXPECT_NE(Screen().find(" 2          0.00         1.00 \n"  // "x" is no number: 0
                            "Error enviando el comando\n"
                            "\nTotal DF Calculado  :         1.00\n"),
              std::string::npos);
    EXPECT_EQ(requests.size(), 2u);
}

TEST_F(IvasTest, ABusyPrinterIsAskedAgainUntilTheRecordComes) {
    replies.push_back({-9, Record("")});  // busy: its status instead of the first record
    replies.push_back({0, Record("1\x1c"
                                 "21.00\x1c"
                                 "100.00\x1c"
                                 "21.00\x1c"
                                 "0.00\x1c"
                                 "0.00")});
    replies.push_back({0, Record("0")});
    PedirIvas();
    EXPECT_EQ(requests, (std::vector<std::string>{"p", "\xA1", "q"}));
    EXPECT_NE(Screen().find("Total DF Calculado  :       121.00"), std::string::npos) << Screen();
}

}  // namespace
