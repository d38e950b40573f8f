// The layout of the exported record on 64-bit Linux: ints and the packet number as on
// Windows, the device a descriptor, a 32-byte I/O block, pointers of 8 bytes.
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
                                               {"Overlapped", 2084, 32},
                                               {"Semaphore", 2120, 8},
                                               {"OwnerProcessId", 2128, 4},
                                               {"ReadTimeout", 2132, 4},
                                               {"AbortRequested", 2136, 4},
                                               {"IsTcp", 2140, 4},
                                               {"IsGadget", 2144, 4},
                                               {"BaudRate", 2148, 4},
                                               {"Close", 2152, 8},
                                               {"SendByte", 2160, 8},
                                               {"SendCommand", 2168, 8},
                                               {"BufferEmpty", 2176, 8},
                                               {"GetByte", 2184, 8},
                                               {"GetByteTimed", 2192, 8}};
    EXPECT_EQ(RecordFields(), expected);
    EXPECT_EQ(sizeof(Puerto), 2200u);
    EXPECT_EQ(sizeof Puertos, 1024 * sizeof(Puerto));
}
