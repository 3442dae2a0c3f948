// The language index: device codes, the saved pick, and the localised-text lookup with its fallbacks.
#include "FrameFixture.h"

#include "frame/Language.h"

// Prepares a device code and stored settings, launches the game and follows the global LanguageID
// from start-up into the text lookup. Both the start-up and QelMultiLanguageString() write that
// index, and the lookup then uses it to choose an entry from the key's array. If the array has no
// such entry, English at index 13 is tried, and after that the key itself is returned. The later
// tests change the device language while the game runs, look up a text before launch, and check
// the code table by itself.
TEST_F(FrameTest, LanguageIndexAtStartupAndAtEveryLookup)
{
    struct LanguageCase {
        const char* what;
        const char* deviceCode;
        bool picked;      // "IsLocalAppLanguage"
        // -100 serves as the marker for "absent" because -1 is a pick under test. A 0 is really
        // stored: the French row saves 0 and still expects 19, since the pick is not marked.
        int pick;         // "MyMultiLanguageID", -100: absent
        int expectedID;
        const char* key;
        const char* expectedText;
        bool logged;      // the lookup reports a fallback
    };
    // The sample texts carry their own index, so "Loading-19" proves which entry was read. With
    // index 54 the "Short" array has no entry and gives "Short-13"; "Tiny" does not reach 13
    // either, so its key comes back. A pick of 99 stays in LanguageID even though the text read is
    // the English one.
    const LanguageCase kCases[] = {
        {"device French", "fr", false, 0, 19, "Loading", "Loading-19", false},
        {"device Croatian", "hr", false, 0, 22, "Loading", "Loading-22", false},
        {"device Latvian", "lv", false, 0, 31, "Loading", "Loading-31", false},
        {"device Thai", "th", false, 0, 49, "Loading", "Loading-49", false},
        {"first code of the table", "ad", false, 0, 0, "Loading", "Loading-0", false},
        {"last code of the table", "zh", false, 0, 54, "Indoor", "Indoor-54", false},
        {"unknown code reads English", "xx", false, 0, 13, "Loading", "Loading-13", false},
        {"empty code reads English", "", false, 0, 13, "Loading", "Loading-13", false},
        {"codes are case-sensitive", "FR", false, 0, 13, "Loading", "Loading-13", false},
        {"a saved pick wins over the device", "fr", true, 54, 54, "Loading", "Loading-54", false},
        {"a pick without a saved index is 0", "fr", true, -100, 0, "Loading", "Loading-0", false},
        {"a stored pick is ignored unless marked", "fr", false, 54, 19, "Loading", "Loading-19", false},
        {"missing key gives the key", "fr", false, 0, 19, "NoSuchKey", "NoSuchKey", true},
        {"pick beyond the array reads English", "en", true, 99, 99, "Loading", "Loading-13", true},
        {"negative pick reads English", "en", true, -1, -1, "Loading", "Loading-13", true},
        {"short array without the pick reads English", "zh", false, 0, 54, "Short", "Short-13", true},
        {"short array holding the pick reads it", "ad", false, 0, 0, "Short", "Short-0", false},
        {"array without English gives the key", "en", false, 0, 13, "Tiny", "Tiny", true},
        {"array entry within reach", "", true, 2, 2, "Tiny", "Tiny-2", false},
    };
    for (const LanguageCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The framework sets the fixture up once per test, so it is rebuilt by hand for each row;
        // otherwise a saved pick would carry over into the next one.
        TearDown();
        SetUp();
        harness_->setLanguageCode(c.deviceCode);
        if (c.picked)
            store()->setBoolForKey("IsLocalAppLanguage", true);
        if (c.pick != -100)
            store()->setIntegerForKey("MyMultiLanguageID", c.pick);
        // The language and the settings must be in place before launch(), because the start-up
        // settles the index and reports it to the host.
        store()->flush();

        launch();
        EXPECT_EQ(LanguageID, c.expectedID) << "at start-up";
        // The language report has to be the first host call of the launch, for example
        // "AppActivity.call_multilang(19)" for French.
        EXPECT_EQ(host()->lines().front(), "AppActivity.call_multilang(" + std::to_string(c.expectedID) + ")");

        // No row expects 7, so a lookup that left the index alone would be caught.
        LanguageID = 7;
        clearLog();
        const std::string text = QelMultiLanguageString(c.key);
        EXPECT_EQ(LanguageID, c.expectedID) << "rewritten by the lookup";
        EXPECT_EQ(text, c.expectedText);
        EXPECT_EQ(logCountContaining("MultiLanguage:"), c.logged ? 1 : 0);
    }
}

TEST_F(FrameTest, LookupAsksForTheDeviceLanguageAnew)
{
    // One launch serves the whole test: the index must follow the device code at the next lookup,
    // without a restart.
    launch();
    EXPECT_EQ(QelMultiLanguageString("Loading"), "Loading-13");
    eng::Device::setLanguageCode("fr");
    EXPECT_EQ(QelMultiLanguageString("Short"), "Short-13") << "French is beyond the short array";
    EXPECT_EQ(LanguageID, 19);
    EXPECT_EQ(QelMultiLanguageString("Loading"), "Loading-19");
    eng::Device::setLanguageCode("ad");
    EXPECT_EQ(QelMultiLanguageString("Short"), "Short-0");
    EXPECT_EQ(LanguageID, 0);
}

TEST_F(FrameTest, LookupWithoutLoadedTextsGivesTheKey)
{
    // Before start-up (or with the file missing) nothing is loaded: no crash, the key comes back.
    EXPECT_EQ(QelMultiLanguageString("Loading"), "Loading");
    // The index is worked out even though there is no text to choose with it.
    EXPECT_EQ(LanguageID, 13);
}

TEST(LanguageTable, CodesAndIndexesRoundTrip)
{
    // Goes from index to code and back. If two indexes shared a code, the way back could give just
    // one of them and the other would fail.
    for (int i = 0; i < kLanguageCount; ++i) {
        SCOPED_TRACE(i);
        const std::string code = languageCodeForIndex(i);
        ASSERT_EQ(code.size(), 2u);
        EXPECT_EQ(languageIndexForCode(code), i) << "codes are unique";
    }
    // Indexes outside 0 to 54 give an empty text and not a null pointer; EXPECT_STREQ tells the
    // two apart.
    EXPECT_STREQ(languageCodeForIndex(-1), "");
    EXPECT_STREQ(languageCodeForIndex(55), "");
    EXPECT_STREQ(languageCodeForIndex(13), "en");
}
