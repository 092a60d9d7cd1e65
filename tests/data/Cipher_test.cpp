// The payload cipher against vectors made outside the project, and the JSON text form that the
// store and the servers share.

#include <gtest/gtest.h>

#include <string>

#include "data/JsonText.hpp"
#include "data/PayloadCipher.hpp"

namespace {

using Json = JsonText::Json;

// Eight bytes, the length a DES key must have. The known answers below hold for this key only;
// another key means making them all again.
constexpr const char* kKey = "TestKey8";

// Unwraps the optional without a check, so pass only keys that withKey() accepts. Refused keys are
// tested on withKey() itself.
PayloadCipher cipher(const char* key = kKey) {
    return *PayloadCipher::withKey(key);
}

// A text and its enciphered form, used in both directions. The texts are C strings, so none can
// hold a zero byte.
struct Vector {
    const char* plain;
    const char* base64;
};

// Made with: printf '%s' PLAIN | openssl enc -des-ecb -provider legacy -provider default
//            -K 546573744b657938 -nosalt -base64      (the hex of "TestKey8")
const Vector kKnownAnswers[] = {
    {"{\"TP\":\"0\", \"name\":\"小明\"}", "i87Iy9nait2IKm6NWbNOHp2J+z0Rl9ejHNU2lbEA9f8="},
    {"Quillmere!", "HNXZRdHGF3p6ql+HRGtoTA=="},
    {"", "9jGBB9QZw1Q="},                      // a whole block of padding
    {"12345678", "ZTVJrhh24y72MYEH1BnDVA=="},  // a full block gets one more of padding
};

// Fixed answers are possible because ECB mode uses no random start value: the same key and text
// always give the same bytes. Padding rounds up to the next multiple of 8, so the 10 bytes of
// "Quillmere!" become 16, and 8 bytes become 16 as well.
TEST(PayloadCipher, EnciphersToTheKnownAnswers) {
    for (const Vector& v : kKnownAnswers) {
        EXPECT_EQ(cipher().encrypt(v.plain), v.base64) << v.plain;
    }
}

// Compares with a filled optional, so a refused text cannot pass for a text that deciphers to
// nothing.
TEST(PayloadCipher, DeciphersTheKnownAnswers) {
    for (const Vector& v : kKnownAnswers) {
        EXPECT_EQ(cipher().decrypt(v.base64), std::optional<std::string>(v.plain)) << v.base64;
    }
}

TEST(PayloadCipher, RefusesTextThatDoesNotDecipher) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        // openssl with the key "WrongKey": the padding comes out wrong under the test key.
        {"enciphered with another key", "EiLC0Zor/Zg="},
        {"not Base64 at all", "<html>error</html>"},
        {"Base64 without its padding", "HNXZRdHGF3p6ql+HRGtoTA"},
        {"not whole blocks", "YWJj"},
        {"nothing", ""},
        // openssl -nopad over blocks whose last bytes are no PKCS7 padding.
        {"padding byte 0", "XYFVi0suAWc="},
        {"padding byte 9", "BvWfIFotxtw="},
        {"padding bytes that disagree", "cGauWUavxsQ="},
    };
    // Each stage has to refuse by itself: Base64, block length, then padding, whose bytes must all
    // hold the same count from 1 to 8. The text without its Base64 padding is the second known
    // answer minus its two equals signs.
    for (const auto& c : cases) {
        EXPECT_EQ(cipher().decrypt(c.text), std::nullopt) << c.what;
    }
}

// The length is counted in bytes, not characters: 小明ab has four characters but 3 + 3 + 1 + 1 = 8
// bytes.
TEST(PayloadCipher, TakesOnlyEightByteKeysThatAreNotWeak) {
    EXPECT_FALSE(PayloadCipher::withKey("short"));
    EXPECT_FALSE(PayloadCipher::withKey("ninechars"));
    EXPECT_FALSE(PayloadCipher::withKey(""));
    EXPECT_FALSE(PayloadCipher::withKey(std::string(8, '\x01')));  // a weak DES key
    EXPECT_TRUE(PayloadCipher::withKey("小明ab"));                 // eight UTF-8 bytes
}

// Takes one document through write, encrypt, decrypt and parse in the order the store uses, with
// characters that need escaping in JSON next to several-byte ones.
TEST(PayloadCipher, ChineseTextWithEscapesSurvivesTheWholeRoad) {
    Json document = Json::object();
    document["name"] = "小明 \"引號\" \\ 換行\n回車\r定位\t退格\b換頁\f控制\x01\x1f";
    document["Currency"] = Json::object({{"gold", 150}});

    const auto back = cipher().decrypt(cipher().encrypt(JsonText::write(document)));
    ASSERT_TRUE(back);
    const auto parsed = JsonText::parseObject(*back);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["name"], document["name"]);
    // The number went in as 150 and comes back as text, since the writer turns every scalar into a
    // string. Readers therefore go through JsonText::toInt().
    EXPECT_EQ((*parsed)["Currency"]["gold"], "150");
}

// Pins the exact spacing as well: a space after each comma and none after a colon. null becomes an
// empty string, so it cannot be told from one after reading.
TEST(JsonText, WritesOneLineWithEveryScalarAsAString) {
    Json value = Json::object();
    value["gold"] = 150;
    value["quote"] = "a\"b";
    value["nested"] = Json::object({{"x", 1.5}, {"t", true}, {"n", nullptr}, {"neg", -3}});
    value["list"] = Json::array({1, "two"});
    value["empty"] = Json::object();
    EXPECT_EQ(JsonText::write(value),
              "{\"gold\":\"150\", \"quote\":\"a\\\"b\", \"nested\":{\"x\":\"1.5\", \"t\":\"true\", "
              "\"n\":\"\", \"neg\":\"-3\"}, \"list\":[\"1\", \"two\"], \"empty\":{}}");
}

// The second write to "z" changes its value but not its place. The order matters because stored
// documents and payloads are compared as exact text.
TEST(JsonText, KeepsTheOrderInWhichKeysWereFirstSet) {
    Json value = Json::object();
    value["z"] = "1";
    value["a"] = "2";
    value["z"] = "3";
    EXPECT_EQ(JsonText::write(value), "{\"z\":\"3\", \"a\":\"2\"}");
}

// Covers all 32 characters from 0x00 to 0x1f. The zero byte is among them, so the text has to be
// carried as std::string and not as a C string.
TEST(JsonText, EscapesEveryControlCharacterAndReadsItBack) {
    std::string all;
    for (int c = 0; c < 0x20; ++c) {
        all += static_cast<char>(c);
    }
    const std::string text = JsonText::write(Json::object({{"k", all}}));
    for (char c : text) {
        // Without the cast a byte above 0x7f would be negative where char is signed, and would
        // wrongly count as a control character.
        EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a raw control character was written";
    }
    EXPECT_NE(text.find("\\n"), std::string::npos);
    EXPECT_NE(text.find("\\u0000"), std::string::npos);
    EXPECT_NE(text.find("\\u001f"), std::string::npos);
    const auto parsed = JsonText::parseObject(text);
    ASSERT_TRUE(parsed);
    EXPECT_EQ((*parsed)["k"], all);
}

TEST(JsonText, WritesChineseAsItIsAndBrokenUtf8AsReplacement) {
    EXPECT_EQ(JsonText::write(Json::object({{"name", "小明"}})), "{\"name\":\"小明\"}");

    // The literal is split because a hex escape takes in every hex digit after it: in one piece,
    // the b after \xff would become part of the escape.
    const std::string broken =
        "a\xff"
        "b\xe5\xb0"
        "c\xed\xa0\x80";  // stray, cut short, surrogate
    const std::string text = JsonText::write(Json::object({{"name", broken}}));
    EXPECT_EQ(text.find('\xff'), std::string::npos);
    const auto parsed = JsonText::parseObject(text);
    ASSERT_TRUE(parsed) << "the writer must always give text that parses";
    // Five bytes are a, the three bytes of the replacement character, and b. The rest is left out,
    // so the test does not fix how many replacements a longer broken sequence gives.
    EXPECT_EQ((*parsed)["name"].get<std::string>().substr(0, 5),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(JsonText, ParsesOnlyObjectsOfReasonableDepth) {
    EXPECT_TRUE(JsonText::parseObject("{}"));
    EXPECT_TRUE(JsonText::parseObject(" {\"a\":[1,{\"b\":2}]} "));
    EXPECT_FALSE(JsonText::parseObject(""));
    EXPECT_FALSE(JsonText::parseObject("[1,2]"));
    EXPECT_FALSE(JsonText::parseObject("\"text\""));
    EXPECT_FALSE(JsonText::parseObject("{\"a\":1"));
    EXPECT_FALSE(JsonText::parseObject("{\"a\":1} trailing"));

    // The object itself counts as one level and the arrays make up the others: depth 3 gives
    // {"a":[[]]}.
    const auto nested = [](int depth) {
        return "{\"a\":" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    EXPECT_TRUE(JsonText::parseObject(nested(JsonText::kMaxDepth)));
    EXPECT_FALSE(JsonText::parseObject(nested(JsonText::kMaxDepth + 1)));
    // Far beyond the limit, where a reader that recursed without one could run out of stack
    // instead of returning.
    EXPECT_FALSE(JsonText::parseObject(nested(100000)));
}

// The whole text must be a number, though spaces around it and a leading plus are accepted.
// Fractions are cut off, so 12.7 gives 12, and numbers too large are held at the ends of int.
// Anything else gives the caller's fallback, here -1.
TEST(JsonText, ReadsNumbersGivenAsNumbersOrAsText) {
    const struct {
        Json value;
        int expected;
    } cases[] = {
        {150, 150},
        {"150", 150},
        {" 150 ", 150},
        {"+7", 7},
        {"-3", -3},
        {12.7, 12},
        {"12.7", 12},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483648},
        {"abc", -1},
        {"", -1},
        {"12abc", -1},
        {true, -1},
        {nullptr, -1},
        {Json::array({1}), -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JsonText::toInt(c.value, -1), c.expected) << c.value.dump();
    }
}

// An unknown word or null gives nullopt and not false, so the caller can tell a switch that is off
// from one that cannot be read. toText() has no such signal: null and objects both come back as
// empty text.
TEST(JsonText, ReadsSwitchesAndTexts) {
    EXPECT_EQ(JsonText::toBool(true), true);
    EXPECT_EQ(JsonText::toBool("True"), true);
    EXPECT_EQ(JsonText::toBool("false"), false);
    EXPECT_EQ(JsonText::toBool("1"), true);
    EXPECT_EQ(JsonText::toBool(0), false);
    EXPECT_EQ(JsonText::toBool("yes"), std::nullopt);
    EXPECT_EQ(JsonText::toBool(nullptr), std::nullopt);

    EXPECT_EQ(JsonText::toText("小明"), "小明");
    EXPECT_EQ(JsonText::toText(17), "17");
    EXPECT_EQ(JsonText::toText(false), "false");
    EXPECT_EQ(JsonText::toText(nullptr), "");
    EXPECT_EQ(JsonText::toText(Json::object()), "");
}

}  // namespace
