/*
 * Checks row padding and bottom-up row storage of the 24-bit bitmap.
 */
#include "tessaly/engine/Bitmap24.h"

#include <gtest/gtest.h>

namespace {

using tessaly::engine::Bitmap24;

TEST(Bitmap24, RowsArePaddedToFourBytesAndStoredBottomUp)
{
    Bitmap24 bitmap(5, 3);
    // Five pixels need 15 bytes, padded to 16; three rows make 48.
    EXPECT_EQ(bitmap.stride(), 16);
    EXPECT_EQ(bitmap.byteSize(), 48u);
    bitmap.pictureRow(0)[0] = 7; // top row
    EXPECT_EQ(bitmap.storageRow(2)[0], 7);
    EXPECT_EQ(Bitmap24(4, 1).stride(), 12);
}

} // namespace
