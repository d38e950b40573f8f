// The record's stand-ins for system types are the system's own, on either processor: a
// caller hands Overlapped and ComHandle to the system as they are.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>

#include "tallylink.h"

TEST(RecordLayout, SystemTypesMatch) {
    EXPECT_EQ(sizeof(TallyOverlapped), sizeof(OVERLAPPED));
    EXPECT_EQ(offsetof(TallyOverlapped, hEvent), offsetof(OVERLAPPED, hEvent));
    EXPECT_EQ(offsetof(TallyOverlapped, Offset), offsetof(OVERLAPPED, Offset));
    EXPECT_EQ(sizeof(TallySystemHandle), sizeof(HANDLE));
    EXPECT_EQ(TALLY_CLOSED_HANDLE, INVALID_HANDLE_VALUE);
}
