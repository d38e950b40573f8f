// The layout of the exported record on 32-bit Windows, as callers that read Puertos directly
// rely on: every field in the table's order, ComHandle and Semaphore handles, Overlapped the
// system's 20-byte OVERLAPPED block.
#include <gtest/gtest.h>

#include "record_layout.h"

TEST(RecordLayout, FieldsSitWhereTheTableSays) {
    const std::vector<RecordField> expected = {{"Handle", 0, 4},
                                               {"InUse", 4, 4},
                                               {"Packet", 8, 1024},
                                               {"Answer", 1032, 1024},
                                               {"RxPacketNumber", 2056, 4},
                                               {"ExpectedPacketNumber", 2060, 4},
                                               {"RxCommand", 2064, 4},
                                               {"PacketNumber", 2068, 1},
                                               {"ComHandle", 2072, 4},
                                               {"OpenMode", 2076, 4},
                                               {"LastError", 2080, 4},
                                               {"Overlapped", 2084, 20},
                                               {"Semaphore", 2104, 4},
                                               {"OwnerProcessId", 2108, 4},
                                               {"ReadTimeout", 2112, 4},
                                               {"AbortRequested", 2116, 4},
                                               {"IsTcp", 2120, 4},
                                               {"IsGadget", 2124, 4},
                                               {"BaudRate", 2128, 4},
                                               {"Close", 2132, 4},
                                               {"SendByte", 2136, 4},
                                               {"SendCommand", 2140, 4},
                                               {"BufferEmpty", 2144, 4},
                                               {"GetByte", 2148, 4},
                                               {"GetByteTimed", 2152, 4}};
    EXPECT_EQ(RecordFields(), expected);
    EXPECT_EQ(sizeof(Puerto), 2156u);
    EXPECT_EQ(sizeof Puertos, 1024 * sizeof(Puerto));
}
