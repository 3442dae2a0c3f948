/*
 * Checks that property lists, in XML or binary form, turn into the engine's value types, and that
 * bad ones give an empty result with one log line. One sample XML text serves as the common
 * reference: it is read from a file, read from memory, and converted to binary, and each result
 * goes through the same content check. Small builders make the unusual lists, deeply nested ones
 * and binary ones with chosen key bytes, so that accepted and refused inputs differ only in depth
 * or in the key.
 */
#include "files/MediaTestSupport.h"

#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

using media_test::LogCapture;
using media_test::ScratchDir;

// Covers the value kinds the content check knows. A key added to or removed from the root
// dictionary also changes the count of 11 expected there.
const char* const kGoodXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>maxParticles</key><integer>120</integer>
  <key>negative</key><integer>-7</integer>
  <key>huge</key><integer>5000000000</integer>
  <key>duration</key><real>-1.5</real>
  <key>on</key><true/>
  <key>off</key><false/>
  <key>textureFileName</key><string>fire &amp; "ice".png</string>
  <key>unicode</key><string>Ünïcødé ✓</string>
  <key>Loading</key>
  <array><string>a</string><string>b</string><integer>3</integer></array>
  <key>nested</key>
  <dict><key>inner</key><dict><key>x</key><real>0.25</real></dict></dict>
  <key>empty</key><array/>
</dict>
</plist>
)";

void put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class PlistTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = files_->getSearchPaths();
        // The scratch directory becomes the only search path, so bare names in these tests can
        // resolve only to files written here.
        files_->setSearchPaths({scratch_.dir()});
    }
    void TearDown() override { files_->setSearchPaths(saved_); }

    eng::FileUtils* files_ = eng::FileUtils::getInstance();
    ScratchDir scratch_;
    std::vector<std::string> saved_;
};

// Shared by the XML and binary tests, so both forms are held to the same types and values. A fatal
// check here ends only this helper; the calling test goes on.
void expectGoodContent(const eng::ValueMap& map)
{
    // Checked first because at() throws on a missing key.
    ASSERT_EQ(map.size(), 11u);
    EXPECT_EQ(map.at("maxParticles").getType(), eng::Value::Type::Int);
    EXPECT_EQ(map.at("maxParticles").asInt(), 120);
    EXPECT_EQ(map.at("negative").asInt(), -7);
    // 5000000000 is above 2147483647, the largest 32-bit signed integer, so it arrives as a
    // Double, which holds it exactly.
    EXPECT_EQ(map.at("huge").getType(), eng::Value::Type::Double);
    EXPECT_EQ(map.at("huge").asDouble(), 5000000000.0);
    EXPECT_EQ(map.at("duration").asFloat(), -1.5f);
    EXPECT_EQ(map.at("on").getType(), eng::Value::Type::Bool);
    EXPECT_TRUE(map.at("on").asBool());
    EXPECT_FALSE(map.at("off").asBool());
    // The XML escape &amp; must come back as a plain ampersand.
    EXPECT_EQ(map.at("textureFileName").asString(), "fire & \"ice\".png");
    EXPECT_EQ(map.at("unicode").asString(), "Ünïcødé ✓");
    const auto& loading = map.at("Loading").asValueVector();
    ASSERT_EQ(loading.size(), 3u);
    EXPECT_EQ(loading[0].asString(), "a");
    EXPECT_EQ(loading[2].asInt(), 3);
    EXPECT_EQ(map.at("nested").asValueMap().at("inner").asValueMap().at("x").asDouble(), 0.25);
    EXPECT_TRUE(map.at("empty").asValueVector().empty());
}

TEST_F(PlistTest, XmlListReadsIntoValues)
{
    put(scratch_.dir() + "particle.plist", kGoodXml);
    LogCapture log;
    expectGoodContent(files_->getValueMapFromFile("particle.plist"));
    expectGoodContent(files_->getValueMapFromData(kGoodXml, std::strlen(kGoodXml)));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PlistTest, BinaryListReadsTheSame)
{
    plist_t root = nullptr;
    plist_from_xml(kGoodXml, uint32_t(std::strlen(kGoodXml)), &root);
    ASSERT_NE(root, nullptr);
    char* bin = nullptr;
    uint32_t length = 0;
    plist_to_bin(root, &bin, &length);
    // The binary buffer is a separate allocation, so the tree can be freed before the buffer is
    // used. The buffer is released on its own once copied.
    plist_free(root);
    ASSERT_NE(bin, nullptr);
    // The length is needed because binary lists contain zero bytes.
    put(scratch_.dir() + "binary.plist", std::string(bin, length));
    std::free(bin);
    expectGoodContent(files_->getValueMapFromFile("binary.plist"));
}

TEST_F(PlistTest, ArrayRootReadsAsVector)
{
    put(scratch_.dir() + "list.plist",
        "<?xml version=\"1.0\"?><plist version=\"1.0\"><array><string>x</string><real>2.5</real></array></plist>");
    const auto vec = files_->getValueVectorFromFile("list.plist");
    ASSERT_EQ(vec.size(), 2u);
    EXPECT_EQ(vec[0].asString(), "x");
    EXPECT_EQ(vec[1].asDouble(), 2.5);
}

// An XML list whose root dictionary holds arrays nested `depth` deep.
std::string nestedXml(int depth)
{
    // The key's value is the outermost array, and each further array is the sole element of the
    // one around it, so the innermost is empty.
    std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>k</key>";
    for (int i = 0; i < depth; ++i)
        xml += "<array>";
    for (int i = 0; i < depth; ++i)
        xml += "</array>";
    return xml + "</dict></plist>";
}

// A binary list of one dictionary {key: true}; `key` is a string object as stored (marker byte and contents).
std::string binaryWithKey(const std::string& key)
{
    // The finished list is an 8-byte header, three objects, a table of their offsets and a 32-byte
    // trailer.
    std::string out = "bplist00";
    // Object 0 takes 3 bytes after the header, so the key starts at 11 and the value right after
    // it. With a 3-byte key the value is at 14 and the table at 15. Offsets are single bytes, so a
    // key may be at most 243 bytes long.
    const char offsets[3] = {8, 11, char(11 + key.size())};
    out += std::string("\xd1\x01\x02", 3);   // object 0: a dictionary, key object 1, value object 2
    out += key;                                 // object 1
    out += '\x09';                              // object 2: true
    const auto table = char(out.size());
    out.append(offsets, 3);
    // The counts and positions are 8-byte big-endian numbers, so setting their last byte is enough
    // for small values. The root object's number stays zero, which makes object 0, the dictionary,
    // the root.
    std::string trailer(32, '\0');
    trailer[6] = 1;         // offset width
    trailer[7] = 1;         // object reference width
    trailer[15] = 3;        // objects
    trailer[31] = table;    // where the offset table starts
    return out + trailer;
}

TEST_F(PlistTest, NestingAndKeysWithinReasonRead)
{
    // 200 levels, deeper than any real file, still read.
    const std::string xml = nestedXml(200);
    const eng::ValueMap deep = eng::FileUtils::getValueMapFromData(xml.data(), xml.size());
    ASSERT_EQ(deep.count("k"), 1u);
    const eng::Value* v = &deep.at("k");
    int depth = 0;
    // Steps into the first element until an array has none. Of 200 arrays the innermost is empty,
    // so 199 steps are made.
    while (v->getType() == eng::Value::Type::Vector && !v->asValueVector().empty()) {
        v = &v->asValueVector()[0];
        ++depth;
    }
    EXPECT_EQ(depth, 199);

    // The same key "ab" in both stored forms: marker 0x62 is two UTF-16 units, high byte first,
    // and 0x52 is two ASCII characters. The lengths are explicit because the first form contains
    // zero bytes.
    for (const std::string& key : {std::string("\x62\x00\x61\x00\x62", 5), std::string("\x52\x61\x62", 3)}) {
        const std::string bin = binaryWithKey(key);
        const eng::ValueMap map = eng::FileUtils::getValueMapFromData(bin.data(), bin.size());
        ASSERT_EQ(map.count("ab"), 1u);
        EXPECT_TRUE(map.at("ab").asBool());
    }
}

TEST_F(PlistTest, BadListsGiveEmptyResultAndOneLineNamingTheFile)
{
    const std::string good(kGoodXml);
    struct Case { const char* what; const char* file; std::string bytes; bool wantMap; };
    // The two NUL keys use the same builder as the keys that read correctly, with the second
    // character replaced by U+0000, so only that character can cause the refusal. Likewise the
    // deep list differs from the accepted 200-level one only in its depth.
    const Case cases[] = {
        {"truncated XML", "truncated.plist", good.substr(0, good.size() / 2), true},
        {"not a list at all", "garbage.plist", "this is not a property list", true},
        {"empty file", "empty.plist", "", true},
        {"root is an array, a map was asked", "array-root.plist",
         "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>", true},
        {"root is a map, an array was asked", "map-root.plist", good, false},
        {"missing file", "missing.plist", "", true},
        {"nested 50,000 deep", "deep.plist", nestedXml(50000), true},
        {"UTF-16 key with a U+0000", "nul-utf16-key.plist", binaryWithKey(std::string("\x62\x00\x61\x00\x00", 5)), true},
        {"ASCII key with a NUL", "nul-ascii-key.plist", binaryWithKey(std::string("\x52\x61\x00", 3)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The missing file is deliberately not written, which keeps it distinct from the empty
        // file, which exists with no bytes.
        if (std::string(c.file) != "missing.plist")
            put(scratch_.dir() + c.file, c.bytes);
        // A new capture for each case starts the count at zero, after the file has been written.
        LogCapture log;
        if (c.wantMap)
            EXPECT_TRUE(files_->getValueMapFromFile(c.file).empty());
        else
            EXPECT_TRUE(files_->getValueVectorFromFile(c.file).empty());
        // Together the two checks say that the single line logged is the one naming the file.
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count(c.file), 1);
    }
}

} // namespace
