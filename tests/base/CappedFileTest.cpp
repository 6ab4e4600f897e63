// The capped reader: whole files and streams, nothing past the limit, faults never a short text.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "CappedFile.h"

namespace {

// Runs the capped reader on temporary files, a missing path, a directory, an endless device and
// string streams, comparing bytes, fault and reason. WriteFile writes in binary so that sizes are
// exact, and its unnamed stream closes before the path is returned.
std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = testing::TempDir() + "/" + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(CappedFile, ExamplesOfItsHeader) {
    const std::string ten = WriteFile("ten", "0123456789"),
                      big = WriteFile("big", std::string(65, 'x'));
    CappedRead read = ReadCappedFile(ten, 64);
    EXPECT_EQ(read.fault, CappedRead::Fault::None);
    EXPECT_EQ(read.bytes, "0123456789");
    EXPECT_EQ(ReadCappedFile(big, 64).fault, CappedRead::Fault::TooLarge);
    EXPECT_EQ(ReadCappedFile(big, 65).bytes.size(), 65u);  // the limit itself is allowed

    read = ReadCappedFile("/nonexistent/x", 64);
    EXPECT_EQ(read.fault, CappedRead::Fault::CannotOpen);
    EXPECT_EQ(read.reason, "No such file or directory");
    // A directory can be opened on Linux and only reading it fails, hence CannotRead where the
    // missing path gave CannotOpen.
    read = ReadCappedFile(testing::TempDir(), 64);
    EXPECT_EQ(read.fault, CappedRead::Fault::CannotRead);
    EXPECT_EQ(read.reason, "Is a directory");
}

TEST(CappedFile, ADeviceWithoutEndStopsAtTheLimit) {
    // The device never reports an end, so only the reader's own count can finish this call.
    const CappedRead read = ReadCappedFile("/dev/zero", std::size_t{1} << 20);
    EXPECT_EQ(read.fault, CappedRead::Fault::TooLarge);
    EXPECT_TRUE(read.bytes.empty());
}

TEST(CappedFile, Streams) {
    std::istringstream small("a b\n"), large(std::string(100'000, 'y'));
    // These are four bytes with the newline, exactly the limit.
    EXPECT_EQ(ReadCappedStream(small, 4).bytes, "a b\n");
    EXPECT_EQ(ReadCappedStream(large, 99'999).fault, CappedRead::Fault::TooLarge);
}

}  // namespace
