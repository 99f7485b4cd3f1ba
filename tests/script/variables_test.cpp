/*
 * Checks the table of named 32-bit variables, the reading of numbers, and the copy of the table
 * kept for a page. A name is found by the hash of its capitals and then by comparison, so
 * spellings that differ in case share a variable while different names with equal hashes stay
 * apart. GetValue joins both sides: text that begins with a digit is a number, and other text is a
 * name with a default. The two tables are globals, so the fixture empties them before and after
 * each test.
 */
#include "script/variables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

class Variables : public testing::Test {
 protected:
  void SetUp() override {
    g_Variables.Clear();
    g_PageVariables.Clear();
  }
  void TearDown() override { SetUp(); }

  static std::vector<std::string> Names(const VariableTable& table) {
    std::vector<std::string> names;
    table.ForEach([&](const Variable& variable) { names.push_back(variable.name.get()); });
    return names;
  }
};

TEST_F(Variables, HashNameRotatesAndAddsEachByte) {
  EXPECT_EQ(HashName(""), 0u);
  EXPECT_EQ(HashName("A"), 0x9F49F478u);
  // The hash so far is rotated left by one bit, then the byte times 0x12345678 is added modulo
  // 2^32. Here 0x9F49F478 becomes 0x3E93E8F1, and 66 x 0x12345678 = 0xB17E4AF0 brings it to
  // 0xF01233E1.
  EXPECT_EQ(HashName("AB"), 0xF01233E1u);
  EXPECT_EQ(HashName("\xFF"), 0x12345678u * 255u);  // bytes count unsigned
}

TEST_F(Variables, NamesCompareWithoutRegardToCaseAndKeepTheirSpelling) {
  Variable* abc = g_Variables.SetInt("Abc", 4);
  ASSERT_NE(abc, nullptr);
  EXPECT_EQ(abc->hash, HashName("ABC"));
  EXPECT_EQ(g_Variables.Find("ABC"), abc);
  EXPECT_EQ(g_Variables.Find("abc"), abc);
  // Another spelling finds the same record and changes only its value; the name keeps the spelling
  // it was created with.
  EXPECT_EQ(g_Variables.SetInt("aBC", 9), abc);
  EXPECT_EQ(g_Variables.Count(), 1u);
  EXPECT_STREQ(abc->name.get(), "Abc");
  EXPECT_EQ(abc->value, 9);
  EXPECT_EQ(g_Variables.Find("ABD"), nullptr);
  EXPECT_TRUE(BlockPool16.Owns(abc));
}

TEST_F(Variables, ParseNumberAndGetValue) {
  g_Variables.SetInt("FLAG", -3);
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {
      {"12", 12},
      {"1A", 27},               // 1 x 10 + 65 - 48
      {"007", 7},
      {"4294967295", -1},       // wraps modulo 2^32
      {"2147483648", INT_MIN},
      {"99999999999", 1215752191},
      {"1\xFF", -39},           // a byte counts as signed: 10 + (-1) - 48
      {"FLAG", -3},
      {"flag", -3},
      {"NOPE", 5},              // absent: the default
  };
  for (const Case& c : cases) EXPECT_EQ(GetValue(c.text, 5), c.value) << c.text;
  EXPECT_EQ(ParseNumber(""), 0);
  EXPECT_EQ(ParseNumber("-5"), -25);  // "-" is only a byte: (45 - 48) x 10 + 53 - 48
  // To GetValue an empty text is an absent name, not the number 0.
  EXPECT_EQ(GetValue("", 5), 5);
}

TEST_F(Variables, CollidingNamesAreBothKeptAndFound) {
  // If these hashes differed, the rest would not test a collision.
  ASSERT_EQ(HashName("A02"), HashName("A10"));
  // A10 goes in before A02, so that order of arrival and alphabetical order can be told apart.
  g_Variables.SetInt("A10", 10);
  g_Variables.SetInt("B", 1);
  g_Variables.SetInt("A02", 2);
  EXPECT_EQ(GetValue("A10", 0), 10);
  EXPECT_EQ(GetValue("a02", 0), 2);
  // Ascending hash, names of equal hash in the order they came.
  std::vector<std::pair<uint32_t, std::string>> expected = {
      {HashName("A10"), "A10"}, {HashName("A02"), "A02"}, {HashName("B"), "B"}};
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> order;
  for (const auto& entry : expected) order.push_back(entry.second);
  EXPECT_EQ(Names(g_Variables), order);
}

TEST_F(Variables, DeclareCreatesOnlyNewNamedVariables) {
  g_Variables.SetInt("KEEP", 7);
  // The answer is 0 whether or not a variable is made. 1ST makes none because a leading digit
  // marks a number.
  for (const char* name : {"KEEP", "NEW", "1ST", ""}) EXPECT_EQ(DeclareVariable(name, 0), 0);
  EXPECT_EQ(GetValue("KEEP", -1), 7);  // never changes a value
  EXPECT_NE(g_Variables.Find("NEW"), nullptr);
  EXPECT_EQ(g_Variables.Find("1ST"), nullptr);
  EXPECT_EQ(g_Variables.SetInt("", 1), nullptr);  // an empty name would end a save file's list
  EXPECT_EQ(Names(g_Variables).size(), 2u);
}

TEST_F(Variables, ThePageCopyIsIndependentOfLaterChanges) {
  g_Variables.SetInt("A", 1);
  g_Variables.SetInt("Bb", 2);
  SavePageVariables();
  g_Variables.SetInt("A", 100);
  g_Variables.SetInt("C", 3);
  EXPECT_EQ(g_PageVariables.Find("A")->value, 1);
  EXPECT_STREQ(g_PageVariables.Find("BB")->name.get(), "Bb");
  EXPECT_EQ(g_PageVariables.Find("BB")->hash, g_Variables.Find("BB")->hash);
  EXPECT_EQ(g_PageVariables.Find("C"), nullptr);
  EXPECT_EQ(g_PageVariables.Count(), 2u);

  SavePageVariables();  // a later copy replaces the earlier one whole
  EXPECT_EQ(Names(g_PageVariables), Names(g_Variables));
  ClearPageVariables();
  EXPECT_EQ(g_PageVariables.Count(), 0u);
  EXPECT_EQ(g_Variables.Count(), 3u);
}

TEST_F(Variables, ClearingGivesEveryElementBack) {
  size_t before = 0, after = 0;
  BlockPool16.GetUsage(&before, nullptr, nullptr, nullptr);
  // The string passed in is gone after each call, so finding V4999 later shows that the table
  // keeps its own copy of the name.
  for (int i = 0; i < 5000; ++i) g_Variables.SetInt(("V" + std::to_string(i)).c_str(), i);  // past one block
  EXPECT_EQ(GetValue("V4999", 0), 4999);
  g_Variables.Clear();
  BlockPool16.GetUsage(&after, nullptr, nullptr, nullptr);
  EXPECT_EQ(after, before);
}

}  // namespace
