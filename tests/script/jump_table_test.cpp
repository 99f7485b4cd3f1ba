#include <gtest/gtest.h>

#include <string>

#include "core/exception_handle.h"
#include "host/trace.h"
#include "script/jump_header.h"
#include "script/jump_rule.h"
#include "script/variables.h"
#include "tests/script/recording_script.h"

namespace {

// A page break and a label for each name: "\n.lab H0\n\n.lab H1\n..."
std::string Labels(std::initializer_list<const char*> names) {
  std::string text = "あ\n";
  for (const char* name : names) text += std::string("\n.lab ") + name + "\n";
  return text;
}

// The twenty headers H0..H19, then the blocks.
std::string Table(const std::string& blocks) {
  std::string text;
  for (int i = 0; i < 20; ++i) text += "H" + std::to_string(i) + "\n";
  return text + blocks;
}

const char* const kAllLabels[] = {"H0",  "H1",  "H2",  "H3",  "H4",  "H5",  "H6",  "H7",  "H8",  "H9",  "H10",
                                  "H11", "H12", "H13", "H14", "H15", "H16", "H17", "H18", "H19", "HIT", "MISS",
                                  "ALSO"};

std::unique_ptr<RecordingScript> WithTable(const std::string& table) {
  std::string text = "あ\n";
  for (const char* name : kAllLabels) text += std::string("\n.lab ") + name + "\n";
  return CompileScript(text, table.c_str());
}

// The label the key resolves to.
std::string Resolve(const TextScript& script, int32_t key) {
  const ScriptCommand* page = script.ResolveJump(key);
  EXPECT_EQ(page->Type(), CommandType::PAGE);
  return page->NextCommand()->Arg(0);
}

class JumpTable : public testing::Test {
 protected:
  void SetUp() override { g_Variables.Clear(); }
  void TearDown() override { g_Variables.Clear(); }
};

TEST_F(JumpTable, KeysWithoutRulesGoToTheirHeaders) {
  auto script = WithTable(Table(""));
  EXPECT_EQ(script->JumpHeaders().Count(), 20);
  for (int key = 0; key < 20; ++key) EXPECT_EQ(Resolve(*script, key), "H" + std::to_string(key));
  EXPECT_EQ(Resolve(*script, -1), "H19");
  EXPECT_EQ(Resolve(*script, -20), "H0");
  for (const int32_t key : {20, -21, INT32_MIN}) {
    try {
      script->ResolveJump(key);
      ADD_FAILURE() << key;
    } catch (const TextScript::ScriptError2& error) {
      EXPECT_STREQ(error.text, "ラベルが見つかりません。[]");
      EXPECT_EQ(error.line, 0);
    }
  }
  // Headers: words upper-cased, the rest of the line and comments ignored; a short text leaves empty ones.
  auto short_table = WithTable("  h1 rest of line\n// c\nmiss//x\n");
  EXPECT_EQ(Resolve(*short_table, 0), "H1");
  EXPECT_EQ(Resolve(*short_table, 2), "MISS");
  EXPECT_EQ(static_cast<const JumpHeader*>(short_table->JumpHeaders().At(1))->name, "");
  EXPECT_EQ(static_cast<const JumpHeader*>(short_table->JumpHeaders().At(19))->name, "");
  EXPECT_EQ(short_table->JumpRules().Count(), 0);
}

TEST_F(JumpTable, TheFirstRuleThatHoldsWins) {
  auto script = WithTable(Table("#3\nhit\nA == 1\n#3\nalso\n#3\nmiss\n#4\nalso\n#4\nhit\n"));
  EXPECT_EQ(Resolve(*script, 3), "ALSO");  // A is 0; a rule with no conditions always holds
  g_Variables.SetInt("A", 1);
  EXPECT_EQ(Resolve(*script, 3), "HIT");
  EXPECT_EQ(Resolve(*script, 4), "ALSO");
  EXPECT_EQ(Resolve(*script, 5), "H5");
}

TEST_F(JumpTable, ConditionsOfEveryOperator) {
  struct Case {
    const char* condition;
    bool holds;  // with A = 3, B = 4
  };
  const Case cases[] = {
      {"A == 3", true},  {"A == B", false}, {"A = 3", true},   {"A =3", true},    {"A => 3", true},
      {"A >> 2", true},  {"A >> 3", false}, {"A >= 3", true},  {"3 <= A", true},  {"A >= B", false},
      {"A << B", true},  {"B << A", false}, {"A <= 2", false}, {"A <> 3", false}, {"A <> B", true},
      {"a\n==\n3", true},  // operands and operator on lines of their own
      {"C == 0", true},    // never set: 0
      {"A ! 3", false},    // no operator: never holds
      {"A > 2", false},
      {"A >2", false},
      {"A == 3 // note", true},
      {"A == 3\nB == 4", true},
      {"A == 3\nB == 5", false},
      {"A == 3\n\n// only a comment\n  \nB == 4", true},  // blank and comment lines inside a block
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    auto script = WithTable(Table(std::string("#0 // key\nhit // label\n") + c.condition + "\n#1\nalso\n"));
    g_Variables.SetInt("A", 3);
    g_Variables.SetInt("B", 4);
    EXPECT_EQ(Resolve(*script, 0), c.holds ? "HIT" : "H0");
    EXPECT_EQ(Resolve(*script, 1), "ALSO");  // the next block was not swallowed
  }
}

TEST_F(JumpTable, NineConditionsAreTooMany) {
  std::string eight;
  for (int i = 0; i < 8; ++i) eight += "A == 0\n";
  auto script = WithTable(Table("#0\nhit\n" + eight));
  EXPECT_EQ(Resolve(*script, 0), "HIT");
  EXPECT_EQ(static_cast<const JumpRule*>(script->JumpRules().Head())->count, 8);
  EXPECT_THROW(WithTable(Table("#0\nhit\n" + eight + "A == 0\n")), ExceptionHandle);
}

TEST_F(JumpTable, FormatErrorsNameTheFileAndLine) {
  struct Case {
    std::string blocks;  // after the twenty header lines
    int32_t line;
  };
  const Case cases[] = {
      {"word\n", 21},                                      // a block that begins with a word
      {"#1\nhit\nA == 1\nA == 1\nA == 1\nA == 1\nA == 1\nA == 1\nA == 1\nA == 1\nA == 1\n", 31},  // a ninth condition
      {"#1\n#2\nhit\n", 22},                               // no label
      {"#1\nhit\n== 3\n", 23},                             // no left operand
      {"#1\nhit\nA ==\n#2\nmiss\n", 24},                   // no right operand
      {"#1\nhit\n!A == 3\n", 23},
      {"#99999999999\nhit\n", 21},                         // a key past an int
      {"#1\n" + std::string(1024, 'L') + "\n", 22},       // a label past the buffer
      {"\n\n// between blocks\n  #1\nhit\n?\n", 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blocks.substr(0, 30));
    host::TraceCapture trace;
    RecordingScript script;
    try {
      script.LoadJumpTable(Table(c.blocks).c_str(), "iv.txt");
      ADD_FAILURE() << "loaded";
    } catch (const ExceptionHandle& error) {
      EXPECT_STREQ(error.message, "書式が違います");
      EXPECT_STREQ(error.source, "iv.txt");
      EXPECT_EQ(error.line, c.line);
    }
    EXPECT_EQ(trace.Text(), "iv.txt(" + std::to_string(c.line) + "): Compile Error: 書式が違います\n");
    EXPECT_EQ(script.JumpHeaders().Count(), 20);  // what was read stays
  }
}

TEST_F(JumpTable, ResetDeclaresTheOperandsAndIvgJumps) {
  const std::string table = Table("#1\nhit\nflag == 2\nzero <> 3\n");
  auto script = CompileScript(".ivg 1\n" + Labels({"HIT", "H1"}), table.c_str());
  g_Variables.Clear();
  script->Run(-1);  // FLAG is 0: key 1 goes to its header
  EXPECT_NE(g_Variables.Find("FLAG"), nullptr);
  EXPECT_NE(g_Variables.Find("ZERO"), nullptr);
  EXPECT_EQ(g_Variables.Find("2"), nullptr);
  EXPECT_EQ(script->log.at(0), "PAGE 2");

  g_Variables.SetInt("FLAG", 2);
  script->log.clear();
  script->Run(-1);
  EXPECT_EQ(script->log.at(0), "PAGE 1");  // HIT

  auto missing = CompileScript("あ\n\n\n.ivg 25\n", Table("").c_str());
  host::TraceCapture trace;
  try {
    missing->Run(-1);
    ADD_FAILURE() << "ran";
  } catch (const ExceptionHandle& error) {
    EXPECT_STREQ(error.message, "ラベルが見つかりません。[]");
    EXPECT_EQ(error.line, 5);  // the line of the IVG command
  }
}

TEST_F(JumpTable, AMissingRuleLabelIsARuntimeError) {
  auto script = WithTable(Table("#2\nnowhere\n"));
  try {
    script->ResolveJump(2);
    ADD_FAILURE() << "resolved";
  } catch (const TextScript::ScriptError2& error) {
    EXPECT_STREQ(error.text, "ラベルが見つかりません。[NOWHERE]");
  }
}

}  // namespace
